// The libraries that make the precompiled headers the program's libraries
// share in the sanitized tree (see trellisande_qt_headers); they hold nothing.
