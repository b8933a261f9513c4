#pragma once

// The application shell: the platform calls these as the app starts, leaves and returns.
class SandbagApp {
public:
  // Before the window opens: the first scene's assets start loading beside it.
  void willFinishLaunching();
  bool didFinishLaunching();
  void didEnterBackground();
  void willEnterForeground();
};
