#pragma once
#include <QImage>
#include <QPixmap>
#include <QString>
#include <future>
#include <string>
#include <string_view>
#include <unordered_map>

// Pictures by file name relative to the data folder, each read from disk once. A file that is
// missing or unreadable, or a name that leaves the folder, is remembered as a null picture.
class PictureCache {
 public:
  explicit PictureCache(QString dataDir) : dataDir_(std::move(dataDir)) {}

  const QPixmap& get(const std::string& name);
  // For drawing at ratio device pixels per classic pixel (the zoom times the desktop's own
  // scale): above 1 the twice-as-large picture name@2x.ext, tagged with its ratio so that its
  // device-independent size is the classic one; the classic picture when there is none. Only
  // what is asked for is read, so a table at 100 % never touches the large files.
  const QPixmap& get(const std::string& name, double ratio);
  // Starts reading, on a thread of its own, the picture get(name, ratio) will want first: the
  // window's background is read while the window sets itself up instead of when it first draws.
  void prefetch(const std::string& name, double ratio);
  std::size_t loads() const { return loads_; }

 private:
  const QPixmap& load(const std::string& name, double pixelRatio);

  QString dataDir_;
  std::unordered_map<std::string, QPixmap> pixmaps_;
  std::unordered_map<std::string, std::future<QImage>> reading_;
  std::size_t loads_ = 0;
};

// A relative name that stays inside the data folder (no absolute path, no "..").
bool StaysInDataFolder(std::string_view name);
// "bmp/t1.bmp" -> "bmp/t1@2x.bmp": where the generator puts a picture drawn at twice its size.
std::string TwiceAsLargeName(const std::string& name);
