/*
 * Words the warning for a plugin that failed to load.
 */
#include "shell/plugin_loading.h"

#include <ostream>

void WarnPluginMissing(const QString& path, const QString& reason, const char* kind, const char* without,
                       std::ostream& warnings) {
  // simplified() turns line breaks inside the reason into spaces, which keeps the warning on one
  // line.
  warnings << "majiang: the " << kind << " plugin " << path.toStdString() << " is missing or does not load ("
           << reason.simplified().toStdString() << "); " << without << '\n';
}
