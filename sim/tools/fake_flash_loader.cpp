// A stand-in for the external flash loader, for tests. It records how it was
// called and then plays a script: lines to its standard output and error,
// pauses and an exit code.
//
// Where things are (first match wins):
//   script:    the file named by VARLO_FAKE_LOADER_SCRIPT, else "<argv[0]>.script"
//              (beside the path it was started as); without either it plays "auto".
//   arguments: written to the file named by VARLO_FAKE_LOADER_ARGS, else to
//              "<argv[0]>.args": every argv entry, argv[0] first, one per line,
//              before anything is played.
//   process id: written to "<argv[0]>.pid" after the arguments, so a test can
//              tell whether the loader still runs.
//
// Script lines (blank lines and lines starting with '#' are skipped):
//   out TEXT       TEXT and CR LF on standard output
//   err TEXT       TEXT and CR LF on standard error
//   write TEXT     TEXT alone on standard output
//   fill N C       N copies of the character C on standard output, in one write
//   nul            one NUL byte on standard output
//   sleep MS       pause
//   child MS       start a process that holds the output open for MS, then ends
//   close          close standard output and error (the program runs on)
//   exit CODE      end with CODE (the end of the script ends with 0)
//   play NAME      the lines of a built-in play (below)
//
// Plays: "success", "no-port", "erase-fail", "lowercase", "error-then-success",
// "silent", and "auto", which looks at its arguments like the real loader
// would: "--pn" below 0 plays no-port, a "--fn" file that does not exist plays
// "no-file", anything else plays success.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

struct Play {
  std::string_view name;
  std::string_view script;
};

constexpr Play kPlays[] = {
    {"success",
     "out Serial flash loader (test stand-in)\n"
     "out Opening port [OK]\n"
     "out Activating device [OK]\n"
     "out ERASING [OK]\n"
     "out DOWNLOADING [OK]\n"
     "out Done\n"
     "exit 0\n"},
    {"no-port",
     "out Serial flash loader (test stand-in)\n"
     "err Cannot open the serial port\n"
     "exit 1\n"},
    {"no-file",
     "out Serial flash loader (test stand-in)\n"
     "out Opening port [OK]\n"
     "err Cannot open the image file\n"
     "exit 1\n"},
    {"erase-fail",
     "out Serial flash loader (test stand-in)\n"
     "out Opening port [OK]\n"
     "out Activating device [OK]\n"
     "err ERASING [FAILED]\n"
     "exit 1\n"},
    {"lowercase",
     "out Serial flash loader (test stand-in)\n"
     "out downloading [OK]\n"
     "exit 0\n"},
    {"error-then-success",
     "err Activating device [FAILED], retrying\n"
     "out Activating device [OK]\n"
     "out DOWNLOADING [OK]\n"
     "exit 0\n"},
    {"silent", "exit 0\n"},
};

constexpr int kMaxPlayDepth = 4;

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::string SideFile(const char* variable, const std::string& self, const char* suffix) {
  const char* named = std::getenv(variable);
  return named && *named ? std::string(named) : self + suffix;
}

bool FileExists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0;
}

std::string AutoPlay(const std::vector<std::string>& args) {
  for (std::size_t i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == "--pn" && std::atoi(args[i + 1].c_str()) < 0) return "no-port";
    if (args[i] == "--fn" && !FileExists(args[i + 1])) return "no-file";
  }
  return "success";
}

std::string PlayScript(std::string name, const std::vector<std::string>& args) {
  if (name == "auto") name = AutoPlay(args);
  for (const Play& play : kPlays) {
    if (play.name == name) return std::string(play.script);
  }
  return "err unknown play\nexit 2\n";
}

// Plays a script; returns the exit code, or -1 to go on with the caller's.
int Run(const std::string& script, const std::vector<std::string>& args, int depth) {
  std::istringstream lines(script);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::size_t space = line.find(' ');
    const std::string command = line.substr(0, space);
    const std::string text = space == std::string::npos ? "" : line.substr(space + 1);
    if (command == "out") {
      WriteAll(STDOUT_FILENO, text + "\r\n");
    } else if (command == "err") {
      WriteAll(STDERR_FILENO, text + "\r\n");
    } else if (command == "write") {
      WriteAll(STDOUT_FILENO, text);
    } else if (command == "fill") {
      std::istringstream fields(text);
      std::size_t count = 0;
      char c = '.';
      fields >> count >> c;
      WriteAll(STDOUT_FILENO, std::string(count, c));
    } else if (command == "nul") {
      WriteAll(STDOUT_FILENO, std::string_view("\0", 1));
    } else if (command == "sleep") {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(text.c_str())));
    } else if (command == "child") {
      // A process of its own that keeps the output open for MS and then ends.
      if (::fork() == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(text.c_str())));
        ::_exit(0);
      }
    } else if (command == "close") {
      ::close(STDOUT_FILENO);
      ::close(STDERR_FILENO);
    } else if (command == "exit") {
      return std::atoi(text.c_str());
    } else if (command == "play" && depth < kMaxPlayDepth) {
      const int code = Run(PlayScript(text, args), args, depth + 1);
      if (code >= 0) return code;
    }
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  const std::string self = argc > 0 ? argv[0] : "fake-flash-loader";
  {
    std::ofstream record(SideFile("VARLO_FAKE_LOADER_ARGS", self, ".args"), std::ios::trunc);
    for (const std::string& arg : args) record << arg << '\n';
  }
  std::ofstream(self + ".pid", std::ios::trunc) << ::getpid() << '\n';
  std::string script = "play auto\n";
  if (std::ifstream in(SideFile("VARLO_FAKE_LOADER_SCRIPT", self, ".script")); in) {
    std::ostringstream text;
    text << in.rdbuf();
    script = text.str();
  }
  const int code = Run(script, args, 0);
  return code < 0 ? 0 : code;
}
