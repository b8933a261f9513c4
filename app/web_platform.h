#pragma once

namespace eng {
struct PlatformHooks;
}

// What the program does differently in a browser; each does nothing (or the plain thing) elsewhere.
namespace web {

// Copies the settings file into the browser's persistent storage (IndexedDB), in the background.
void persistSettings();

// In a browser all but the title's assets (the battle's pictures and sounds, the music) arrive while the title
// plays; the page's loader says when they are in. Elsewhere every asset is there from the start.
void waitForLateAssets(eng::PlatformHooks& hooks);

}  // namespace web
