// Failures of the session layer that need no server; transfers from a real
// server are tested with the firmware server fixture (tests/sim).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/internet_session.h"

namespace {

// A loopback port nobody listens on.
int ClosedPort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t length = sizeof addr;
  getsockname(s, reinterpret_cast<sockaddr*>(&addr), &length);
  close(s);
  return ntohs(addr.sin_port);
}

class InternetSessionTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::ResetInternetTestHooks(); }

  // The error OpenURL throws for url, or 0 when it does not throw.
  static DWORD OpenError(const wchar_t* url) {
    CInternetSession session(L"test");
    try {
      session.OpenURL(url, 7, INTERNET_FLAG_RELOAD | INTERNET_FLAG_TRANSFER_BINARY);
    } catch (const CInternetException& e) {
      EXPECT_EQ(e.m_dwContext, 7u);
      return e.m_dwError;
    }
    return 0;
  }
};

TEST_F(InternetSessionTest, OpeningFailuresThrowTheirWindowsCode) {
  platform::RouteHostToLoopback("closed.example", ClosedPort());
  EXPECT_EQ(OpenError(L"https://closed.example/zoltabluetoothmanager/Firmware"), ERROR_INTERNET_CANNOT_CONNECT);
  EXPECT_EQ(OpenError(L"https://no-such-host.invalid/Firmware"), ERROR_INTERNET_NAME_NOT_RESOLVED);
  // Plain HTTP is never used.
  EXPECT_EQ(OpenError(L"http://closed.example/Firmware"), ERROR_INTERNET_UNRECOGNIZED_SCHEME);
  EXPECT_EQ(OpenError(L"not a url"), ERROR_INTERNET_INVALID_URL);
}

TEST_F(InternetSessionTest, ClosedSessionOpensNothing) {
  CInternetSession session(L"test");
  session.Close();
  EXPECT_THROW(session.OpenURL(L"https://closed.example/"), CInternetException);
}

TEST_F(InternetSessionTest, ExceptionExplainsTheFailure) {
  platform::RouteHostToLoopback("closed.example", ClosedPort());
  CInternetSession session(L"test");
  try {
    session.OpenURL(L"https://closed.example/");
    FAIL() << "no exception";
  } catch (const CInternetException& e) {
    wchar_t text[200];
    ASSERT_TRUE(e.GetErrorMessage(text, 200));
    EXPECT_NE(std::wstring(text).find(L"could not be established"), std::wstring::npos) << text;
    wchar_t tiny[4];
    ASSERT_TRUE(e.GetErrorMessage(tiny, 4));
    EXPECT_EQ(std::wstring(tiny).size(), 3u);
  }
}

}  // namespace
