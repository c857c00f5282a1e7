#pragma once
#include <QString>
#include <QWidget>
#include <string>

// The embedded page of the member panel. The renderer hands it the control's address whenever
// the control is on screen; it navigates only when the address is new.
class BrowserView final : public QWidget {
 public:
  explicit BrowserView(QWidget* parent);

  void showAddress(const std::string& address);
  const std::string& address() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where the page itself is loaded; until a page view is available the address is drawn as
  // plain text on a blank page.
  void loadPage(const QString& address);

  std::string shown_;
  QString placeholderText_;
};
