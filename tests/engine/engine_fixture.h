#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/director.h"
#include "temp_folder.h"

// A real director with the silent sound engine and an in-memory settings store, over a temporary asset root.
class EngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    director_ = std::make_unique<eng::Director>(eng::Director::Services{});
    director_->searchPaths().setAssetRoot(folder_.path());
  }
  void TearDown() override { director_.reset(); }

  eng::Director& director() { return *director_; }
  eng::Ref<eng::Scene> runScene(const std::string& name = "test") {
    eng::Ref<eng::Scene> scene = eng::Scene::create(name);
    director_->runWithScene(scene);
    return scene;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) director_->stepFrame();
  }
  std::string writeFile(const std::string& relative, const std::string& text) { return folder_.write(relative, text); }
  std::filesystem::path root() const { return folder_.path(); }

private:
  TempFolder folder_;
  std::unique_ptr<eng::Director> director_;
};
