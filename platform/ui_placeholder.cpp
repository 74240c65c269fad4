// Filled by the dialog, tray and screen implementations.
