#pragma once

// The application shell: the platform calls these as the app starts, leaves and returns.
class SandbagApp {
public:
  bool didFinishLaunching();
  void didEnterBackground();
  void willEnterForeground();
};
