// STMFlashLoader: the serial flash loader the 0x5345 route runs from the
// program's folder. It takes the command line of the loader the route was
// written for and does the work with Debian's stm32flash:
//
//   STMFlashLoader -c --pn N --br RATE -i DEVICE -e --all -d --a ADDRESS --fn FILE
//
// writes the Intel HEX file FILE to the STM32 on the USB-serial port N
// (/dev/ttyUSB<N>) at RATE baud, from ADDRESS (hexadecimal, no 0x) on, after
// erasing all of the flash, and verifies what it wrote.
//
// Output: everything stm32flash writes (standard output and error) goes to our
// standard output, with a line "DOWNLOADING" right after stm32flash's line
// "Write to memory": it prints that line once the chip has answered and the
// file has been read, just before it erases and writes. A run that fails
// before then has no "DOWNLOADING"; the route counts a run as a success only
// with that line and exit status 0.
//
// Exit status: 0 only when stm32flash ended with 0; otherwise stm32flash's own
// code, or 1 when it ended without one. 1 without running stm32flash when the
// port, the serial device, the file, the device name or the address does not
// do; 2 (and the usage on standard error) for a command line we do not know.
//
// Environment (tests use both): VARLO_STM32FLASH names the stm32flash to run
// (/usr/bin/stm32flash), VARLO_SERIAL_DEVICE_DIR the folder of the ttyUSB
// devices (/dev).
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;
constexpr int kCannotRun = 127;

constexpr const char* kUsageText =
    "usage: STMFlashLoader -c --pn PORT --br RATE -i DEVICE -e --all -d --a ADDRESS --fn FILE\n"
    "  Writes the Intel HEX FILE to the STM32 DEVICE on /dev/ttyUSB<PORT> through stm32flash,\n"
    "  after erasing all of its flash. ADDRESS is hexadecimal without 0x (8000000).\n";

// The line of stm32flash after which the download has started, and our marker.
constexpr std::string_view kWriteStarts = "Write to memory";
constexpr std::string_view kMarker = "DOWNLOADING\n";

// Device names we know, with their flash. stm32flash finds the chip itself;
// the flash's extent lets us ask it to erase all of it.
struct Device {
  std::string_view name;
  std::uint32_t flashStart;
  std::uint32_t flashSize;
};
constexpr Device kDevices[] = {
    {"STM32F1_Med-density_128K", 0x08000000, 128 * 1024},
};

struct Options {
  std::optional<std::string> connect, port, baud, device, erase, download, address, file;
};

std::string Environment(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

void Say(const std::string& text) { std::fprintf(stderr, "STMFlashLoader: %s\n", text.c_str()); }

// The options with their values, or nothing for a command line we do not
// know: an unknown or repeated option, a missing value, a missing option.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options o;
  const std::pair<std::string_view, std::optional<std::string>*> valued[] = {
      {"--pn", &o.port}, {"--br", &o.baud}, {"-i", &o.device}, {"-e", &o.erase}, {"--a", &o.address}, {"--fn", &o.file}};
  const std::pair<std::string_view, std::optional<std::string>*> flags[] = {{"-c", &o.connect}, {"-d", &o.download}};
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::optional<std::string>* slot = nullptr;
    bool takesValue = false;
    for (const auto& [name, option] : valued) {
      if (arg == name) {
        slot = option;
        takesValue = true;
      }
    }
    for (const auto& [name, option] : flags) {
      if (arg == name) slot = option;
    }
    if (!slot || slot->has_value() || (takesValue && i + 1 >= argc)) return std::nullopt;
    *slot = takesValue ? argv[++i] : "";
  }
  // "-e" takes the kind of erase, and "--all" is the one we do.
  if (!o.connect || !o.port || !o.baud || !o.device || o.erase != "--all" || !o.download || !o.address || !o.file)
    return std::nullopt;
  return o;
}

// A whole text of digits in the given base (at most maxDigits of them), with
// a leading '-' when signed.
bool Number(const std::string& text, int base, std::size_t maxDigits, bool isSigned, long long& value) {
  const std::size_t digits = text.size() - (isSigned && text.starts_with('-') ? 1 : 0);
  if (digits == 0 || digits > maxDigits) return false;
  for (char c : text.substr(text.size() - digits)) {
    const auto u = static_cast<unsigned char>(c);
    if (base == 16 ? !std::isxdigit(u) : !std::isdigit(u)) return false;
  }
  value = std::strtoll(text.c_str(), nullptr, base);
  return true;
}

bool Exists(const std::string& path, bool regularFile) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && (!regularFile || S_ISREG(st.st_mode));
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Copies stm32flash's output, adding the marker after the first trigger line.
// Lines end with '\n' (a '\r' before it is dropped); its progress lines use
// '\r' alone and are never the trigger.
class MarkedCopy {
 public:
  std::string Pass(std::string_view chunk) {
    std::string out;
    for (char c : chunk) {
      out += c;
      if (m_marked) continue;
      if (c == '\n') {
        if (m_line.ends_with('\r')) m_line.pop_back();
        if (m_line == kWriteStarts) {
          out += kMarker;
          m_marked = true;
        }
        m_line.clear();
      } else if (m_line.size() <= kWriteStarts.size() + 1) {
        m_line += c;  // a longer line is not the trigger, so no more is kept
      }
    }
    return out;
  }

 private:
  std::string m_line;
  bool m_marked = false;
};

// Runs stm32flash with its output on a pipe we copy; returns our exit status.
int RunStm32flash(const std::string& program, std::vector<std::string> args) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    Say(std::string("cannot make a pipe: ") + std::strerror(errno));
    return kFailed;
  }
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) {
    Say(std::string("cannot start stm32flash: ") + std::strerror(errno));
    return kFailed;
  }
  if (pid == 0) {
    // stm32flash ends with us: a killed loader leaves nothing on the port.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(kCannotRun);
    ::dup2(fds[1], STDOUT_FILENO);
    ::dup2(fds[1], STDERR_FILENO);
    ::execv(program.c_str(), argv.data());
    constexpr std::string_view kNotRun = "STMFlashLoader: cannot run stm32flash\n";
    WriteAll(STDERR_FILENO, kNotRun);
    ::_exit(kCannotRun);
  }
  ::close(fds[1]);
  MarkedCopy copy;
  char buffer[4096];
  while (true) {
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    WriteAll(STDOUT_FILENO, copy.Pass(std::string_view(buffer, static_cast<std::size_t>(n))));
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return kFailed;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : kFailed;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  long long port = 0;
  long long baud = 0;
  long long address = 0;
  if (!options || !Number(*options->port, 10, 9, true, port) || !Number(*options->baud, 10, 9, false, baud) ||
      baud == 0 || !Number(*options->address, 16, 8, false, address)) {
    std::fputs(kUsageText, stderr);
    return kUsage;
  }
  const Device* device = nullptr;
  for (const Device& known : kDevices) {
    if (known.name == *options->device) device = &known;
  }
  if (!device) {
    Say("unknown device " + *options->device);
    return kFailed;
  }
  const std::uint64_t flashEnd = std::uint64_t{device->flashStart} + device->flashSize;
  if (address < device->flashStart || static_cast<std::uint64_t>(address) >= flashEnd) {
    Say("address " + *options->address + " is outside the flash of " + *options->device);
    return kFailed;
  }
  if (port < 0) {
    Say("no serial port: the USB-serial adapter reported none");
    return kFailed;
  }
  const std::string serial = Environment("VARLO_SERIAL_DEVICE_DIR", "/dev") + "/ttyUSB" + std::to_string(port);
  if (!Exists(serial, false)) {
    Say("there is no serial device " + serial);
    return kFailed;
  }
  if (!Exists(*options->file, true)) {
    Say("there is no file " + *options->file);
    return kFailed;
  }
  const std::string program = Environment("VARLO_STM32FLASH", "/usr/bin/stm32flash");
  if (::access(program.c_str(), X_OK) != 0) {
    Say("cannot run " + program + " (install Debian's stm32flash)");
    return kFailed;
  }
  // "-e --all": stm32flash's own erase before a write covers only the pages
  // the file spans. A range (-S start:length) that reaches the end of the
  // flash makes it erase from the start address to the end instead: from the
  // flash's start, as the route asks, that is all of it (one mass erase).
  char range[32];
  const auto start = static_cast<unsigned long long>(address);
  std::snprintf(range, sizeof range, "0x%08llX:%llu", start, static_cast<unsigned long long>(flashEnd - start));
  return RunStm32flash(program, {program, "-b", *options->baud, "-w", *options->file, "-v", "-S", range, serial});
}
