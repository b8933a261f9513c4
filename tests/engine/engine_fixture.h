#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/director.h"
#include "engine/io/search_paths.h"

// A real director with the silent sound engine and an in-memory settings store, over a temporary asset root.
class EngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("sandbag-test-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    director_ = std::make_unique<eng::Director>(eng::Director::Services{});
    director_->searchPaths().setAssetRoot(root_.string());
  }
  void TearDown() override {
    director_.reset();
    std::filesystem::remove_all(root_);
  }

  eng::Director& director() { return *director_; }
  eng::Ref<eng::Scene> runScene(const std::string& name = "test") {
    eng::Ref<eng::Scene> scene = eng::Scene::create(name);
    director_->runWithScene(scene);
    return scene;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) director_->stepFrame();
  }
  std::string writeFile(const std::string& relative, const std::string& text) {
    std::filesystem::path p = root_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  const std::filesystem::path& root() const { return root_; }

private:
  std::filesystem::path root_;
  std::unique_ptr<eng::Director> director_;
};
