// One quiz question (file "QuizTable", key "Index").
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Framework::Table {

class BaseDataRow;

struct QuizTable {
    struct ItemCount {
        static constexpr std::size_t eReward = 10;
    };

    std::uint32_t m_dwIndex = 0;
    std::uint32_t m_dwQuizIDX = 0;
    std::uint32_t m_dwAnswerType = 0;
    std::uint32_t m_dwQuestionType = 0;
    std::uint32_t m_dwAnswer = 0;
    std::uint32_t m_dwWrong1 = 0;
    std::uint32_t m_dwWrong2 = 0;
    std::uint32_t m_dwWrong3 = 0;
    std::array<std::uint32_t, ItemCount::eReward> m_dwReward{};
    std::uint32_t m_dwPoint = 0;

    void DoField(const BaseDataRow& row);
    std::uint32_t getidx() const { return m_dwIndex; }
};

}  // namespace Framework::Table
