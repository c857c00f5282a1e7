#include "shell/picture_cache.h"

#include <QFileInfo>
#include <QImageReader>

namespace {
// Read as its extension says, so Qt does not load every image plugin to ask it about the file;
// a file whose content is of another kind is still read, by looking at it. An image, unlike a
// pixmap, may be read on any thread.
QImage ReadImage(const QString& path) {
  QImageReader byExtension(path, QFileInfo(path).suffix().toLatin1());
  byExtension.setAutoDetectImageFormat(false);
  QImage image = byExtension.read();
  return image.isNull() ? QImageReader(path).read() : image;
}
}  // namespace

bool StaysInDataFolder(std::string_view name) {
  return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos;
}

std::string TwiceAsLargeName(const std::string& name) {
  const auto slash = name.rfind('/');
  const auto dot = name.rfind('.');
  const auto stem = dot == std::string::npos || (slash != std::string::npos && dot < slash) ? name.size() : dot;
  return name.substr(0, stem) + "@2x" + name.substr(stem);
}

const QPixmap& PictureCache::load(const std::string& name, double pixelRatio) {
  auto it = pixmaps_.find(name);
  if (it != pixmaps_.end()) return it->second;
  QPixmap pixmap;
  if (StaysInDataFolder(name)) {
    ++loads_;
    auto reading = reading_.find(name);
    // Not kept in Qt's own pixmap cache, which would hold a second reference to each picture.
    pixmap = QPixmap::fromImage(reading != reading_.end() ? reading->second.get()
                                                          : ReadImage(dataDir_ + '/' + QString::fromStdString(name)));
    if (reading != reading_.end()) reading_.erase(reading);
    pixmap.setDevicePixelRatio(pixelRatio);
  }
  return pixmaps_.emplace(name, std::move(pixmap)).first->second;
}

void PictureCache::prefetch(const std::string& name, double ratio) {
  const std::string first = ratio > 1 ? TwiceAsLargeName(name) : name;
  if (!StaysInDataFolder(first) || pixmaps_.count(first) != 0 || reading_.count(first) != 0) return;
  reading_.emplace(first, std::async(std::launch::async, ReadImage, dataDir_ + '/' + QString::fromStdString(first)));
}

const QPixmap& PictureCache::get(const std::string& name) { return load(name, 1); }

const QPixmap& PictureCache::get(const std::string& name, double ratio) {
  if (!(ratio > 1)) return get(name);
  const QPixmap& large = load(TwiceAsLargeName(name), 2);
  return large.isNull() ? get(name) : large;
}
