// The layers of the source tree, as a fact the build checks: every quoted
// include of a folder's files names a folder of its own layer or of a layer
// its row allows, so the arrows point down.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/tools/test_environment.h"

namespace include_direction_test {
namespace {

namespace fs = std::filesystem;

struct Layer {
  const char* name;
  std::vector<std::string> folders;
  std::vector<std::string> mayInclude;  // layers below it that it may use
};

// From the bottom up.
const std::vector<Layer>& Layers() {
  static const std::vector<Layer> layers = {
      {"platform", {"platform"}, {}},
      {"display", {"platform_gtk"}, {"platform"}},
      {"simulator", {"sim"}, {"platform"}},
      {"resources", {"res"}, {"platform"}},
      {"model", {"model"}, {"platform", "resources"}},
      {"text", {"text"}, {"platform", "resources", "model"}},
      {"net", {"net"}, {"platform"}},
      {"device", {"device"}, {"platform", "resources", "model", "text"}},
      {"firmware", {"firmware"}, {"platform", "resources", "model", "text", "device", "net"}},
      {"grid", {"grid"}, {"platform", "resources", "model", "text"}},
      {"pages",
       {"pages"},
       {"platform", "resources", "model", "text", "net", "device", "firmware", "grid"}},
      {"app",
       {"app"},
       {"platform", "display", "simulator", "resources", "model", "text", "net", "device", "firmware", "grid",
        "pages"}},
      {"tools", {"tools"}, {"model", "text"}},
  };
  return layers;
}

const Layer* LayerOfFolder(const std::string& folder) {
  for (const Layer& layer : Layers()) {
    if (std::find(layer.folders.begin(), layer.folders.end(), folder) != layer.folders.end()) return &layer;
  }
  return nullptr;
}

bool MayInclude(const Layer& from, const Layer& to) {
  return &from == &to || std::find(from.mayInclude.begin(), from.mayInclude.end(), to.name) != from.mayInclude.end();
}

// "folder/file.h: line" for every include that points the wrong way.
std::vector<std::string> WrongIncludes(const fs::path& root) {
  static const std::regex include(R"(^\s*#\s*include\s+"([^"/]+)/([^"]+)\")");
  std::vector<std::string> wrong;
  for (const Layer& layer : Layers()) {
    for (const std::string& folder : layer.folders) {
      for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line)) {
          std::smatch match;
          if (!std::regex_search(line, match, include)) continue;
          const Layer* target = LayerOfFolder(match[1].str());
          if (target == nullptr) continue;
          if (!MayInclude(layer, *target)) {
            wrong.push_back(fs::relative(entry.path(), root).string() + ": " + line);
          }
        }
      }
    }
  }
  return wrong;
}

TEST(IncludeDirectionTest, EveryIncludePointsDownTheLayers) {
  const fs::path root = test_tools::TestEnvironment("VARLO_SOURCE_DIR");
  ASSERT_FALSE(root.empty()) << "run through CTest";
  ASSERT_TRUE(fs::is_directory(root / "model")) << root;
  std::string listing;
  for (const std::string& line : WrongIncludes(root)) listing += line + "\n";
  EXPECT_TRUE(listing.empty()) << listing;
}

TEST(IncludeDirectionTest, EveryLayerNamesOnlyLayersBelowIt) {
  std::vector<std::string> below;
  for (const Layer& layer : Layers()) {
    for (const std::string& name : layer.mayInclude) {
      EXPECT_NE(std::find(below.begin(), below.end(), name), below.end()) << layer.name << " -> " << name;
    }
    below.push_back(layer.name);
  }
}

}  // namespace
}  // namespace include_direction_test
