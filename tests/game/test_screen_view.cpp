// What the bot sees: looking for several names in one walk finds, for each, the node a look for it alone finds.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "autoplay/screen_view.h"
#include "engine/core/node.h"

namespace {

eng::Ref<eng::Node> named(const char* name, eng::Node& parent, float size = 10) {
  eng::Ref<eng::Node> node = eng::Node::create();
  node->setName(name);
  node->setContentSize({size, size});
  parent.addChild(node);
  return node;
}

TEST(ScreenView, OneLookForManyNamesFindsWhatEachLookAloneFinds) {
  eng::Ref<eng::Node> root = eng::Node::create();
  // Hidden: neither it nor what lies under it is on screen.
  eng::Ref<eng::Node> hidden = named("board", *root);
  hidden->setVisible(false);
  named("yes", *hidden);
  // A box of no size is not on screen either; the next of the same name is.
  named("no", *root, 0);
  eng::Ref<eng::Node> panel = named("panel", *root);
  eng::Ref<eng::Node> deepNo = named("no", *panel);
  eng::Ref<eng::Node> yes = named("yes", *panel);
  eng::Ref<eng::Node> laterNo = named("no", *root);
  named("exit", *root)->setVisible(false);

  constexpr std::array<std::string_view, 6> names = {"yes", "no", "panel", "exit", "board", "missing"};
  std::array<const eng::Node*, names.size()> found;
  found.fill(laterNo.get());  // whatever was there before
  screen_view::shownEach(*root, names, found);
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(found[i], screen_view::shown(*root, names[i])) << names[i];
  EXPECT_EQ(found[0], yes.get());
  EXPECT_EQ(found[1], deepNo.get()) << "depth first: the panel's before the later sibling";
  EXPECT_EQ(found[3], nullptr);
  EXPECT_EQ(found[5], nullptr);
}

}  // namespace
