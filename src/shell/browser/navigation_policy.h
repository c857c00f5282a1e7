#pragma once
#include <QUrl>

// Whether the member-page browser follows a navigation. Where the program sends it (the local
// page, the member pages) it goes; whatever a page starts (a click, a form, a redirect, a script)
// goes to http and https only, so a link such as foo:// or mailto: never reaches a handler of the
// desktop's.
inline bool FollowsNavigation(const QUrl& url, bool sentByProgram) {
  if (sentByProgram) return true;
  const QString scheme = url.scheme();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}
