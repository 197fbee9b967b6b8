// The tournament page: one tournament (results table, title, date, round setting) as an
// HTML page that is both the published result and the program's storage of it. The window
// reads its controls into plain values, calls these functions and applies what they give.
// The writer, the reader and the placing of a page's columns each have a header of their own.
#pragma once

#include "page/PageColumns.h"
#include "page/PageNames.h"
#include "page/TournamentPageReader.h"
#include "page/TournamentPageWriter.h"
