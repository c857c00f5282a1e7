// Replaced by the Qt host.
