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

// Without the plugin the member page showed only its address, and nothing said why.
TEST(BrowserPluginTest, MissingPluginIsNamedInOneLine) {
  const QString path = QStringLiteral("/nonexistent/majiang_browser");
  std::ostringstream warnings;
  EXPECT_EQ(LoadBrowserPlugin(path, warnings), nullptr);
  const std::string text = warnings.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_NE(text.find(path.toStdString()), std::string::npos) << text;
}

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
