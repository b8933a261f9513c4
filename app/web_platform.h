#pragma once

// What the program does differently in a browser; each does nothing (or the plain thing) elsewhere.
namespace web {

// Copies the settings file into the browser's persistent storage (IndexedDB), in the background.
void persistSettings();

}  // namespace web
