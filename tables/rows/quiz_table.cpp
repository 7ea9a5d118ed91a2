#include "tables/rows/quiz_table.h"

#include "tables/base_data_row.h"

namespace Framework::Table {

void QuizTable::DoField(const BaseDataRow& row) {
    row.GetData(m_dwIndex, "Index");
    row.GetData(m_dwQuizIDX, "QuizIDX");
    row.GetData(m_dwAnswerType, "AnswerType");
    row.GetData(m_dwQuestionType, "QuestionType");
    row.GetData(m_dwAnswer, "Answer");
    row.GetData(m_dwWrong1, "Wrong1");
    row.GetData(m_dwWrong2, "Wrong2");
    row.GetData(m_dwWrong3, "Wrong3");
    row.GetArrayData(m_dwReward, "Reward");
    row.GetData(m_dwPoint, "Point");
}

}  // namespace Framework::Table
