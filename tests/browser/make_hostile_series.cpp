// Writes, into the folder given, a leg page from elsewhere that runs scripts in every way it
// can ("leg.html") and the series page the program publishes after taking that page in as a
// leg ("series.html"). The browser test opens both: the leg's scripts run, the series page's
// do not.
#include "common/FileIO.h"
#include "series/LegImport.h"
#include "series/SeriesPage.h"

#include <cstdio>
#include <string>

namespace {

// Every live construct marks the page's body when it runs.
constexpr const char* kRun = "document.body.setAttribute('data-ran','1')";

std::string hostileLeg() {
    const std::string run = kRun;
    return "<HTML><HEAD><TITLE>Vieras</TITLE>\r\n<script>" + run +
           "</script></HEAD>\r\n"
           "<BODY onload=\"" +
           run +
           "\"><!--TAYSIK--><!--KIERROKSIA2-->\r\n"
           "<P><U><FONT SIZE=4><B><!--Title-->Vieras <!--Date-->14.12.2026</B></U></FONT></P>\r\n"
           "<script>" +
           run +
           "</script>\r\n"
           "<img src=\"puuttuu.png\" onerror=\"" +
           run +
           "\">\r\n"
           "<svg onload=\"" +
           run +
           "\"></svg>\r\n"
           "<iframe src=\"javascript:parent." +
           run +
           "\"></iframe>\r\n"
           "<object data=\"data:text/html,<script>parent." +
           run +
           "</script>\"></object>\r\n"
           "<TABLE BORDER=1 CELLPADDING=2 CELLSPACING=3>\r\n<TR>\r\n"
           "<TD><P ALIGN=LEFT>Nr</P></TD>\r\n<TD><P ALIGN=LEFT>Pelaaja</P></TD>\r\n"
           "<TD onmouseover=\"" +
           run +
           "\"><P ALIGN=LEFT>Sija</P></TD>\r\n</TR>\r\n<TR>\r\n"
           "<TD><P ALIGN=LEFT>1.</P></TD>\r\n<TD><P ALIGN=LEFT>Aino</P></TD>\r\n"
           "<TD><P ALIGN=LEFT>1.</P></TD>\r\n</TR>\r\n"
           "</TABLE>\r\n<a id=\"linkki\" href=\"javascript:" +
           run +
           "\">linkki</a>\r\n<script>document.getElementById('linkki').click()</script>\r\n"
           "</BODY></HTML>\r\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_hostile_series <folder>\n", stderr);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const std::string leg = hostileLeg();
    tk::SeriesState s;
    s.edit1Text = "8";
    s.edit2Text = "4";
    tk::createSeries(s);
    const auto removed = tk::importLeg(s, leg, 1);
    tk::writeFileAtomic(folder + "leg.html", leg);
    tk::writeFileAtomic(folder + "series.html", tk::writeSeriesPage(s, "../pelot/pelo.php?nimi="));
    std::printf("%zu kinds of construct taken out\n", removed.size());
    return removed.empty() ? 1 : 0;
}
