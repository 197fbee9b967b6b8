// The create panel of the series window: "Luo uusi kokonaiskilpailu" opens it with the
// kind's rules in the footer, "OK" lays out a new series or empties the edit it refuses,
// "Peruuta" closes it.
#pragma once

namespace tk {

class SeriesFilesUi;
class TForm5;

class SeriesCreateUi {
  public:
    // `window` and `files` outlive this object.
    SeriesCreateUi(TForm5& window, SeriesFilesUi& files) : window_(window), files_(files) {}

    void openPanel(); // "Luo uusi kokonaiskilpailu"
    void accept();    // the panel's "OK"
    void cancel();    // the panel's "Peruuta"

  private:
    TForm5& window_;
    SeriesFilesUi& files_;
};

} // namespace tk
