// The layers of the source tree, as a fact the build checks: every quoted
// include of a layer's files names a file of its own layer or of a layer its
// row allows, so the arrows point down; every layer a row allows is one its
// files include; and the build links each layer's library (or programs) with
// exactly the layers its row names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/test_environment.h"

namespace include_direction_test {
namespace {

namespace fs = std::filesystem;

struct Layer {
  const char* name;
  std::vector<std::string> paths;       // path prefixes from the source root
  std::vector<std::string> mayInclude;  // layers below it that it uses
};

// From the bottom up. A file belongs to the layer with the longest prefix of
// its path; the programs' own files (app/main*) are not the app layer's.
const std::vector<Layer>& Layers() {
  static const std::vector<Layer> layers = {
      {"platform", {"platform/"}, {}},
      // Windows, their messages and their drawing; the test driver drives them.
      {"ui", {"platform/ui/", "platform/gdi/", "platform/testing/", "platform/framework.h"}, {"platform"}},
      {"display", {"platform_gtk/"}, {"platform", "ui"}},
      {"simulator", {"sim/"}, {"platform"}},
      {"resources", {"res/"}, {"platform", "ui"}},
      {"model", {"model/"}, {"platform", "resources"}},
      {"text", {"text/"}, {"platform", "model"}},
      {"net", {"net/"}, {"platform"}},
      {"device", {"device/"}, {"platform", "model"}},
      {"firmware", {"firmware/"}, {"platform", "model", "text", "device"}},
      {"grid", {"grid/"}, {"platform", "ui", "resources"}},
      {"pages", {"pages/"}, {"platform", "ui", "resources", "model", "text", "net", "device", "firmware", "grid"}},
      {"app", {"app/"}, {"platform", "ui", "resources", "model", "text", "net", "device", "pages"}},
      {"programs",
       {"app/main"},
       {"platform", "ui", "display", "simulator", "resources", "model", "firmware", "app"}},
      {"tools", {"tools/"}, {"model", "text"}},
  };
  return layers;
}

const Layer* LayerOfPath(const std::string& path) {
  const Layer* found = nullptr;
  size_t longest = 0;
  for (const Layer& layer : Layers()) {
    for (const std::string& prefix : layer.paths) {
      if (path.starts_with(prefix) && prefix.size() > longest) {
        found = &layer;
        longest = prefix.size();
      }
    }
  }
  return found;
}

const Layer* LayerNamed(const std::string& name) {
  for (const Layer& layer : Layers()) {
    if (name == layer.name) return &layer;
  }
  return nullptr;
}

bool Allows(const Layer& from, const std::string& to) {
  return std::find(from.mayInclude.begin(), from.mayInclude.end(), to) != from.mayInclude.end();
}

struct Includes {
  std::vector<std::string> wrong;                     // "file: line" of each include pointing the wrong way
  std::map<std::string, std::set<std::string>> used;  // layer -> the other layers its files include
};

Includes ScanIncludes(const fs::path& root) {
  static const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
  std::set<std::string> folders;
  for (const Layer& layer : Layers()) {
    for (const std::string& prefix : layer.paths) folders.insert(prefix.substr(0, prefix.find('/')));
  }
  Includes result;
  for (const std::string& folder : folders) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      const std::string path = fs::relative(entry.path(), root).generic_string();
      const Layer* from = LayerOfPath(path);
      std::ifstream file(entry.path());
      std::string line;
      while (std::getline(file, line)) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        const Layer* target = LayerOfPath(match[1].str());
        if (target == nullptr || target == from) continue;
        result.used[from->name].insert(target->name);
        if (!Allows(*from, target->name)) result.wrong.push_back(path + ": " + line);
      }
    }
  }
  return result;
}

fs::path SourceRoot() {
  const fs::path root = test_tools::TestEnvironment("VARLO_SOURCE_DIR");
  EXPECT_FALSE(root.empty()) << "run through CTest";
  EXPECT_TRUE(root.empty() || fs::is_directory(root / "model")) << root;
  return root;
}

TEST(IncludeDirectionTest, EveryIncludePointsDownTheLayers) {
  const fs::path root = SourceRoot();
  if (root.empty()) return;
  std::string listing;
  for (const std::string& line : ScanIncludes(root).wrong) listing += line + "\n";
  EXPECT_TRUE(listing.empty()) << listing;
}

// A row allows no layer that its files do not use, so the table (and the
// link graph built from it) stays as tight as the code.
TEST(IncludeDirectionTest, EveryLayerARowAllowsIsUsed) {
  const fs::path root = SourceRoot();
  if (root.empty()) return;
  const Includes includes = ScanIncludes(root);
  for (const Layer& layer : Layers()) {
    const auto used = includes.used.find(layer.name);
    for (const std::string& name : layer.mayInclude) {
      EXPECT_TRUE(used != includes.used.end() && used->second.contains(name))
          << layer.name << " is allowed " << name << " but includes none of it";
    }
  }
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

// The build's link graph, as CMake wrote it: per line a layer, one of its
// targets, and the libraries that target links (";"-separated).
TEST(IncludeDirectionTest, EachLayerLinksTheLayersItsRowNames) {
  const std::string path = test_tools::TestEnvironment("VARLO_LAYER_LINKS");
  ASSERT_FALSE(path.empty()) << "run through CTest";
  std::ifstream file(path);
  ASSERT_TRUE(file) << path;
  struct Target {
    std::string layer;
    std::vector<std::string> links;
  };
  std::map<std::string, Target> targets;
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string layer, target, links;
    fields >> layer >> target >> links;
    ASSERT_NE(LayerNamed(layer), nullptr) << line;
    Target& entry = targets[target];
    entry.layer = layer;
    std::istringstream list(links);
    for (std::string link; std::getline(list, link, ';');) entry.links.push_back(link);
  }
  // Every layer whose folder this build compiles is in the graph.
  for (const char* layer : {"platform", "ui", "resources", "model", "text", "net", "device", "firmware", "grid", "pages",
                            "app", "tools"}) {
    EXPECT_TRUE(std::any_of(targets.begin(), targets.end(), [&](const auto& t) { return t.second.layer == layer; }))
        << layer;
  }
  // A layer links, over its targets, the layers its row names; libraries
  // that are no layer's (GTK, OpenSSL, ...) do not count.
  std::map<std::string, std::set<std::string>> linked;
  for (const auto& [name, target] : targets) {
    std::set<std::string>& layers = linked[target.layer];
    for (const std::string& link : target.links) {
      const auto found = targets.find(link);
      if (found != targets.end()) layers.insert(found->second.layer);
    }
  }
  for (const auto& [layer, links] : linked) {
    const Layer* row = LayerNamed(layer);
    EXPECT_EQ(links, std::set<std::string>(row->mayInclude.begin(), row->mayInclude.end())) << layer;
  }
}

}  // namespace
}  // namespace include_direction_test
