#pragma once
#include <initializer_list>
#include <vector>

namespace eng {

// Something that acts before every frame of a run: an input script, a bot at the controls. The engine's
// loops know no more of it than this.
class FrameFeed {
public:
  virtual ~FrameFeed() = default;
  // Does what is due before the next frame; false once the run should end.
  virtual bool beforeFrame() = 0;
  // The exit status so far (0: fine).
  virtual int status() const { return 0; }
  // A real touch, click or key has just come from the window, before it is queued.
  virtual void playerInput() {}
};

// Several feeds in turn, each before every frame; the run ends when any of them ends.
class FeedList : public FrameFeed {
public:
  FeedList(std::initializer_list<FrameFeed*> feeds);
  bool beforeFrame() override;
  int status() const override;
  void playerInput() override;

private:
  std::vector<FrameFeed*> feeds_;
};

}  // namespace eng
