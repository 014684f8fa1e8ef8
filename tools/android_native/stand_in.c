/* An empty library in place of an Android system library (liblog, libandroid), so that the
   phone's native project links off a phone. */
int foodtruck_android_stand_in(void) { return 0; }
