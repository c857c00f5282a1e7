#include <gtest/gtest.h>

#include <QtGlobal>
#include <algorithm>
#include <optional>
#include <sstream>

#include "shell/browser/pane_loader.h"

namespace {
constexpr const char* kSwitch = "QTWEBENGINE_DISABLE_SANDBOX";

// Leaves the variable as the test found it.
class BrowserSandboxTest : public ::testing::Test {
 protected:
  BrowserSandboxTest() {
    if (qEnvironmentVariableIsSet(kSwitch)) saved_ = qgetenv(kSwitch);
    qunsetenv(kSwitch);
  }
  ~BrowserSandboxTest() override {
    if (saved_) {
      qputenv(kSwitch, *saved_);
    } else {
      qunsetenv(kSwitch);
    }
  }

 private:
  std::optional<QByteArray> saved_;
};

TEST_F(BrowserSandboxTest, StaysOnForANormalUser) {
  std::ostringstream warnings;
  PrepareBrowserSandbox(false, warnings);
  EXPECT_FALSE(qEnvironmentVariableIsSet(kSwitch));
  EXPECT_EQ(warnings.str(), "");
}

TEST_F(BrowserSandboxTest, SwitchedOffAsRootWithOneWarningLine) {
  std::ostringstream warnings;
  PrepareBrowserSandbox(true, warnings);
  EXPECT_EQ(qgetenv(kSwitch), "1");
  const std::string text = warnings.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_TRUE(text.ends_with('\n')) << text;
  EXPECT_NE(text.find("sandbox"), std::string::npos) << text;
}
}  // namespace
