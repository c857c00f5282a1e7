#pragma once
#include <QString>
#include <QStringList>

#include "server/store/database.h"

// The statements that bring a database from one version to the next; the first entry makes
// version 1 from nothing. New versions are appended, never edited.
QList<QStringList> SchemaSteps(Dialect dialect);
