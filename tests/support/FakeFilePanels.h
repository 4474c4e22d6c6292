#pragma once

#include "Platform/Desktop/FilePanels.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tolvo {

// Answers each panel with the next queued answer (none, as a cancel, once they run out) and
// records what was asked, so no test ever blocks on a dialog.
class FakeFilePanels final : public FilePanels {
public:
    std::optional<std::string> openJson() override {
        ++openRequests;
        return next(openAnswers);
    }
    std::optional<std::string> saveJson(std::string_view suggestedName) override {
        suggestedNames.emplace_back(suggestedName);
        return next(saveAnswers);
    }

    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    int openRequests = 0;
    std::vector<std::string> suggestedNames;

private:
    static std::optional<std::string> next(std::deque<std::optional<std::string>>& answers) {
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace tolvo
