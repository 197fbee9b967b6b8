// The caption table of the message dialogs: window captions, button captions and the input
// dialog's cancel caption in thirteen languages, each record in its language's code page.
#pragma once

#include <array>
#include <string>

namespace tk {

struct TInternationalRec {
    std::string InputCancel;
    std::array<std::string, 5> KindCaptions;    // kinds 0..4; the custom kind's is empty
    std::array<std::string, 11> ButtonCaptions; // buttons 0..10
};

constexpr int kMsgLanguageCount = 13;
constexpr int kMsgLangEnglish = 0;
constexpr int kMsgLangFinnish = 10;

// 0 English, 1 Russian, 2 Portuguese, 3 Turkish, 4 German, 5 Dutch, 6 French, 7 Greek,
// 8 Spanish, 9 Italian, 10 Finnish, 11 Hungarian, 12 Romanian.
extern const std::array<TInternationalRec, kMsgLanguageCount> MsgTexts;

// The Windows code page in which a language's record is stored.
int msgCodePage(int language);

} // namespace tk
