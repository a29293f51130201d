// The STM32 flash loader program, run with the 0x5345 route's arguments over a
// stm32flash of ours (tests/tools/fake-stm32flash.sh) and a serial device that
// is a plain file in a folder of the test's own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/tools/process_state.h"
#include "tests/tools/test_environment.h"

namespace fs = std::filesystem;

namespace {

// The 128 KiB part. The flash range given to stm32flash and the past-the-flash case are both sized
// from it.
constexpr const char* kDevice = "STM32F1_Med-density_128K";

// What stm32flash 0.7 writes, in the order it writes it, for a write with
// verify; each case ends it at its own point.
constexpr const char* kProbe =
    "stm32flash 0.7\n\nhttp://stm32flash.sourceforge.net/\n\nUsing Parser : Intel HEX\n"
    "Location     : 0x8000000\nSize         : 600\nInterface serial_posix: 115200 8E1\n";
constexpr const char* kChip =
    "Version      : 0x22\nDevice ID    : 0x0410 (STM32F10xxx Medium-density)\n"
    "- Flash      : Up to 128KiB (size first sector: 4x1024)\n";
constexpr const char* kWriting = "Write to memory\nErasing memory\n";
// The loader's output repeats stm32flash's, with a DOWNLOADING line inserted after the first line
// of writing. The cases compare against this form.
constexpr const char* kMarkedWriting = "Write to memory\nDOWNLOADING\nErasing memory\n";
// Progress lines start with a carriage return and end without a newline. The exact comparison
// shows that the loader passes them on as they are.
constexpr const char* kFirstBlock = "\rWrote and verified address 0x08000100 (42.67%) ";
constexpr const char* kDone = "\rWrote and verified address 0x08000258 (100.00%) Done.\n\n";

// Reads the whole file as bytes. A file that is not there reads as an empty string.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct LoaderRun {
  // Stays -1 unless waitpid reports a normal exit, for example when the loader was killed.
  int exitCode = -1;
  std::string out;
  std::string err;
};

class StmFlashLoader : public ::testing::Test {
 protected:
  void SetUp() override {
    // A space in the folder name checks that paths reach stm32flash whole.
    std::string pattern = (fs::temp_directory_path() / "varlo stm-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, which is why the pattern is a writable string.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_dir = pattern + "/";
    // Serial devices live here. The loader is pointed at this folder and finds port N as
    // dev/ttyUSBN.
    fs::create_directory(m_dir + "dev");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(m_dir, ignored);
  }

  std::string Hex() const { return m_dir + "__druv_can_fw__.hex"; }

  // The route's arguments.
  std::vector<std::string> RouteArgs(const std::string& port, const std::string& device,
                                     const std::string& address) const {
    // The address goes without 0x. The loader rejects 0x8000000 with its usage text.
    return {"-c", "--pn", port, "--br", "115200", "-i", device, "-e", "--all", "-d", "--a", address, "--fn", Hex()};
  }

  // Starts the loader with the fake's settings added to the environment.
  pid_t Start(const std::vector<std::string>& args, const std::vector<std::string>& fake) {
    // argv[0] is the loader's path. posix_spawn, unlike posix_spawnp, uses it as given, with no
    // PATH search.
    std::vector<std::string> texts = {test_tools::TestEnvironment("VARLO_STM_FLASH_LOADER")};
    texts.insert(texts.end(), args.begin(), args.end());
    // The child gets only this environment, not the test's own: PATH, the fake stm32flash, the
    // device folder, and the file where the fake records its arguments.
    std::vector<std::string> env = {std::string("PATH=") + std::getenv("PATH"),
                                    "VARLO_STM32FLASH=" + test_tools::SourcePath("tests/tools/fake-stm32flash.sh"),
                                    "VARLO_SERIAL_DEVICE_DIR=" + m_dir + "dev",
                                    "FAKE_STM32FLASH_ARGS=" + m_dir + "args"};
    env.insert(env.end(), fake.begin(), fake.end());
    std::vector<char*> argv;
    std::vector<char*> envp;
    for (std::string& text : texts) argv.push_back(text.data());
    for (std::string& text : env) envp.push_back(text.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and error go to files that are truncated at each start, so each run reads
    // only its own output.
    posix_spawn_file_actions_addopen(&actions, 1, (m_dir + "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, (m_dir + "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    // This uses EXPECT rather than ASSERT because ASSERT cannot be used in a function that returns
    // a value. If the spawn fails, pid stays -1.
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }

  LoaderRun Finish(pid_t pid) {
    LoaderRun run;
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = Read(m_dir + "out");
    run.err = Read(m_dir + "err");
    return run;
  }

  std::string m_dir;
};

TEST_F(StmFlashLoader, RunsStm32flashAndMarksTheDownload) {
  struct Case {
    const char* name;
    std::string port = "0";
    std::string device = kDevice;
    std::string address = "8000000";
    std::vector<std::string> extra = {};  // after the route's arguments
    std::vector<std::string> only = {};   // in place of the route's arguments
    bool hexFile = true;
    std::string fakeOut = {};
    std::string fakeErr = {};
    int fakeExit = 0;
    int exitCode = 0;
    std::string out = {};  // the loader's whole standard output
    // An empty message checks nothing, since find of an empty string returns 0, not npos.
    const char* message = "";  // on the loader's standard error
  };
  // In the failing cases, stm32flash's error text appears at the end of the loader's standard
  // output, and its exit code becomes the loader's.
  const Case cases[] = {
      {.name = "success",
       .fakeOut = std::string(kProbe) + kChip + kWriting + kFirstBlock + kDone,
       .out = std::string(kProbe) + kChip + kMarkedWriting + kFirstBlock + kDone},
      {.name = "fails before writing",
       .fakeOut = std::string(kProbe) + "\n",
       .fakeErr = "Failed to init device, timeout.\n",
       .fakeExit = 1,
       .exitCode = 1,
       .out = std::string(kProbe) + "\nFailed to init device, timeout.\n"},
      {.name = "fails after writing started",
       .fakeOut = std::string(kProbe) + kChip + kWriting + kFirstBlock,
       .fakeErr = "Failed to write memory at address 0x08000200\n",
       .fakeExit = 3,
       .exitCode = 3,
       .out = std::string(kProbe) + kChip + kMarkedWriting + kFirstBlock +
              "Failed to write memory at address 0x08000200\n"},
      {.name = "no port", .port = "-1", .exitCode = 1, .message = "no serial port"},
      {.name = "missing device", .port = "3", .exitCode = 1, .message = "dev/ttyUSB3"},
      {.name = "missing file", .hexFile = false, .exitCode = 1, .message = "__druv_can_fw__.hex"},
      {.name = "unknown device", .device = "STM32F4_High-density_1M", .exitCode = 1, .message = "unknown device"},
      {.name = "address past the flash", .address = "8020000", .exitCode = 1, .message = "outside the flash"},
      {.name = "unknown option", .extra = {"--v"}, .exitCode = 2, .message = "usage:"},
      {.name = "missing value", .only = {"-c", "--pn"}, .exitCode = 2, .message = "usage:"},
      {.name = "missing option", .only = {"-c", "--pn", "0"}, .exitCode = 2, .message = "usage:"},
      {.name = "address not hexadecimal", .address = "0x8000000", .exitCode = 2, .message = "usage:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared each round, so a leftover args file cannot make a case that never ran stm32flash
    // look as if it did.
    fs::remove(m_dir + "args");
    fs::remove(Hex());
    // An Intel HEX file holding only the end-of-file record.
    if (c.hexFile) std::ofstream(Hex()) << ":00000001FF\n";
    std::ofstream(m_dir + "dev/ttyUSB0");
    // only replaces the route's arguments. extra is appended to whichever list is used.
    std::vector<std::string> args = c.only.empty() ? RouteArgs(c.port, c.device, c.address) : c.only;
    args.insert(args.end(), c.extra.begin(), c.extra.end());

    const LoaderRun run = Finish(Start(args, {"FAKE_STM32FLASH_OUT=" + c.fakeOut, "FAKE_STM32FLASH_ERR=" + c.fakeErr,
                                        "FAKE_STM32FLASH_EXIT=" + std::to_string(c.fakeExit)}));
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, c.out);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // stm32flash runs only when the loader has all it needs, with its
    // arguments exactly so: a range to the flash's end makes it erase all.
    const bool ran = !c.out.empty();
    // The cases with no expected output stop in the loader's own checks with exit code 1 or 2,
    // before stm32flash would start.
    EXPECT_EQ(fs::exists(m_dir + "args"), ran);
    if (ran) {
      // The route's 8000000 becomes 0x08000000, and 131072 is the device's 128 KiB. The
      // past-the-flash address 8020000 is exactly 0x08000000 plus 131072.
      EXPECT_EQ(Read(m_dir + "args"), "-b\n115200\n-w\n" + Hex() + "\n-v\n-S\n0x08000000:131072\n" + m_dir +
                                          "dev/ttyUSB0\n");
    }
  }
}

// A killed loader takes stm32flash with it, so nothing is left on the port.
TEST_F(StmFlashLoader, Stm32flashEndsWithTheLoader) {
  std::ofstream(Hex()) << ":00000001FF\n";
  std::ofstream(m_dir + "dev/ttyUSB0");
  const pid_t loader = Start(RouteArgs("0", kDevice, "8000000"), {"FAKE_STM32FLASH_PID=" + m_dir + "pid"});
  // Waits until the fake has started and written its pid, so the loader is killed only while
  // stm32flash is running.
  const pid_t fake = test_tools::WaitForPidFile(m_dir + "pid", std::chrono::seconds(10));
  ASSERT_GT(fake, 0);
  // SIGKILL cannot be caught, so the loader gets no chance to stop stm32flash at this point.
  ASSERT_EQ(kill(loader, SIGKILL), 0);
  Finish(loader);
  const bool ended = test_tools::WaitForProcessEnd(fake, std::chrono::seconds(10));
  EXPECT_TRUE(ended);
  // Kills a fake that is still running, so it does not outlive the test.
  if (!ended) kill(fake, SIGKILL);
}

}  // namespace
