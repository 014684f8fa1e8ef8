#include "shell/main.h"

namespace ft {

pf::SceneObject* Main::loadingPanel = nullptr;
pf::Image* Main::fillImage = nullptr;
bool Main::isInstentitated = false;

}  // namespace ft
