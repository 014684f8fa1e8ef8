/*
 * Rasterises the SVG named first at the given pixel width and saves it as a PNG; passing 0 as the
 * height lets SDL_image follow the picture's own proportions.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
int main(int argc,char**argv){
  if(argc<4){fprintf(stderr,"usage: in.svg out.png width\n");return 2;}
  SDL_Init(0); IMG_Init(IMG_INIT_PNG);
  SDL_RWops*rw=SDL_RWFromFile(argv[1],"rb"); if(!rw){fprintf(stderr,"open fail\n");return 1;}
  int w=atoi(argv[3]);
  SDL_Surface*s=IMG_LoadSizedSVG_RW(rw,w,0);
  if(!s){fprintf(stderr,"load fail %s\n",IMG_GetError());return 1;}
  if(IMG_SavePNG(s,argv[2])){fprintf(stderr,"save fail %s\n",IMG_GetError());return 1;}
  printf("%s %dx%d\n",argv[1],s->w,s->h);
  return 0;}
