#include "engine/io/search_paths.h"

#include "tests/engine/allocation_counter.h"
#include "tests/engine/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using eng::SearchPaths;

// root/level/a.png, root/level/gamebg/a.png, root/level/gamebg/c.png, root/b.png, and outside.png beside root.
class SearchPathsTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* name :
         {"root/level/a.png", "root/level/gamebg/a.png", "root/level/gamebg/c.png", "root/b.png", "outside.png"})
      tmp.write(name, "x");
    paths.setAssetRoot(tmp.file("root"));
    paths.setSearchPaths({"level", "level/gamebg"});
  }
  TempFolder tmp;
  SearchPaths paths;
};

TEST_F(SearchPathsTest, TriesEachPathInOrderThenTheRoot) {
  struct Case {
    std::string name, expected;  // expected relative to the temp folder; empty: not found
  } cases[] = {
      {"a.png", "root/level/a.png"},
      {"c.png", "root/level/gamebg/c.png"},
      {"b.png", "root/b.png"},
      {"level/gamebg/c.png", "root/level/gamebg/c.png"},
      {"missing.png", ""},
      {"", ""},
      {"gamebg", ""},  // a folder is not a file
      {"../outside.png", ""},
      {"level/../b.png", ""},
      {"..", ""},
  };
  for (const Case& c : cases) {
    std::string expected = c.expected.empty() ? "" : tmp.file(c.expected);
    EXPECT_EQ(paths.fullPath(c.name), expected) << c.name;
  }
}

TEST_F(SearchPathsTest, AbsoluteNameIsUsedAsItStands) {
  EXPECT_EQ(paths.fullPath(tmp.file("outside.png")), tmp.file("outside.png"));
  EXPECT_EQ(paths.fullPath(tmp.file("nothing.png")), "");
  EXPECT_EQ(paths.fullPath(tmp.file("root/../outside.png")), "");
}

TEST_F(SearchPathsTest, RepeatedLookupAnswersFromTheCacheUntilTheListChanges) {
  const std::string& first = paths.fullPath("a.png");
  EXPECT_EQ(&paths.fullPath("a.png"), &first);

  EXPECT_EQ(paths.fullPath("late.png"), "");
  tmp.write("root/late.png", "x");
  EXPECT_EQ(paths.fullPath("late.png"), "") << "a miss is remembered too";

  paths.setSearchPaths({"level/gamebg"});
  EXPECT_EQ(paths.fullPath("late.png"), tmp.file("root/late.png"));
  EXPECT_EQ(paths.fullPath("a.png"), tmp.file("root/level/gamebg/a.png"));

  EXPECT_EQ(paths.fullPath("b.png"), tmp.file("root/b.png"));
  paths.setAssetRoot(tmp.file("root/level"));
  EXPECT_EQ(paths.fullPath("b.png"), "");
  EXPECT_EQ(paths.fullPath("a.png"), tmp.file("root/level/a.png"));
}

// Scenes switch between a few lists: each keeps its answers, so a list set again looks at nothing on disk.
TEST_F(SearchPathsTest, AListSetAgainAnswersAsItDidUntilTheRootChanges) {
  const std::string& first = paths.fullPath("a.png");
  paths.setSearchPaths({"level/gamebg"});
  EXPECT_EQ(paths.fullPath("a.png"), tmp.file("root/level/gamebg/a.png"));
  paths.setSearchPaths({"level", "level/gamebg"});
  EXPECT_EQ(&paths.fullPath("a.png"), &first) << "the answer that list had";
  EXPECT_EQ(first, tmp.file("root/level/a.png"));

  std::filesystem::remove(tmp.file("root/level/a.png"));
  paths.setAssetRoot(tmp.file("root"));  // the same root set again: everything is looked up anew
  EXPECT_EQ(paths.fullPath("a.png"), tmp.file("root/level/gamebg/a.png"));
}

TEST_F(SearchPathsTest, RepeatedLookupAllocatesNothing) {
  paths.fullPath("a.png");
  paths.fullPath("missing.png");
  long before = allocationCount();
  ASSERT_GT(before, 0) << "operator new is not counted in this binary";
  for (int i = 0; i < 100; ++i) {
    paths.fullPath("a.png");
    paths.fullPath("missing.png");
  }
  EXPECT_EQ(allocationCount(), before);
  EXPECT_EQ(paths.failedLookups(), 101);
}

TEST_F(SearchPathsTest, CountsEveryFailureAndNamesEachOnce) {
  paths.fullPath("x.png");
  paths.fullPath("a.png");
  paths.fullPath("y.png");
  paths.fullPath("x.png");
  paths.setSearchPaths({});
  paths.fullPath("x.png");
  EXPECT_EQ(paths.failedLookups(), 4);
  EXPECT_EQ(paths.failedNames(), (std::vector<std::string>{"x.png", "y.png"}));
}

TEST_F(SearchPathsTest, StrictModeThrowsNamingTheNameAndThePathsTried) {
  paths.setStrict(true);
  EXPECT_EQ(paths.fullPath("b.png"), tmp.file("root/b.png"));
  for (int attempt = 0; attempt < 2; ++attempt) {  // the cached miss throws as well
    try {
      paths.fullPath("gone.png");
      ADD_FAILURE() << "no AssetError";
    } catch (const eng::AssetError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find("'gone.png'"), std::string::npos) << what;
      EXPECT_NE(what.find(tmp.file("root/level/gamebg/gone.png")), std::string::npos) << what;
      EXPECT_NE(what.find(tmp.file("root/gone.png")), std::string::npos) << what;
    }
  }
  EXPECT_EQ(paths.failedLookups(), 2);
  EXPECT_THROW(paths.fullPath("../outside.png"), eng::AssetError);
}

}  // namespace
