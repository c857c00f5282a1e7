#pragma once
#include <QWidget>

class BrowserPane;

// Loads the browser plugin from the executable's folder and makes a pane in parent; nullptr when
// the plugin is missing or does not load. The plugin is loaded at most once per process.
BrowserPane* LoadBrowserPane(QWidget* parent, QWidget** widget);
