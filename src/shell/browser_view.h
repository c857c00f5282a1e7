#pragma once
#include <QString>
#include <QUrl>
#include <QWidget>
#include <string>

class BrowserPane;

// The embedded page of the member panel. The renderer hands it the control's address whenever
// the control is on screen; it navigates only when the address or the navigation count is new.
class BrowserView final : public QWidget {
 public:
  explicit BrowserView(QWidget* parent);

  void showAddress(const std::string& address, int navigation);
  // The page follows the table's zoom, now and once it is loaded.
  void setZoom(double factor);
  double zoom() const { return zoom_; }
  const std::string& address() const { return shown_; }
  int navigation() const { return navigation_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where the page itself is loaded: the browser plugin, loaded on the first page; without it the
  // address is drawn as plain text on a blank page.
  void loadPage(const std::string& address);

  std::string shown_;
  int navigation_ = 0;
  bool paneTried_ = false;
  BrowserPane* pane_ = nullptr;
  QString placeholderText_;
  double zoom_ = 1.0;
};

// The address the game navigates to as the page to load.
QUrl PageUrl(const std::string& address);
