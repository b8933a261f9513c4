#include "app/web_platform.h"

#include <SDL.h>

#include "engine/core/director.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace web {

#ifdef __EMSCRIPTEN__

// The page's pre-js mounted the per-user data folder on IndexedDB and read it before main ran.
void persistSettings() { EM_ASM(Module.sandbagPersist && Module.sandbagPersist();); }

void waitForLateAssets(eng::PlatformHooks& hooks) {
  hooks.assetsArrived = [] { return EM_ASM_INT(return Module.sandbagLateArrived ? 1 : 0;) != 0; };
}

// The page calls this for the phone's back gesture; it arrives as the back key, as Android's would.
extern "C" EMSCRIPTEN_KEEPALIVE void sandbag_back() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_AC_BACK;
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&e);
}

#else

void persistSettings() {}

void waitForLateAssets(eng::PlatformHooks&) {}

#endif

}  // namespace web
