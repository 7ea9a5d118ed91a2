// String-table ids of the texts the code names directly; the texts themselves live in the table.
#pragma once

namespace Framework::DEFINE {

struct STRING_DEFINE {
    // Names of the characteristics 1 to 4 (solid, gas, liquid, synthesis).
    static constexpr int STRING_1 = 4011;
    static constexpr int STRING_2 = 4012;
    static constexpr int STRING_3 = 4013;
    static constexpr int STRING_4 = 4014;
    static constexpr int STRING_5 = 4031;
    static constexpr int STRING_6 = 4032;
    static constexpr int STRING_7 = 4033;
    static constexpr int STRING_8 = 4034;
    // Right and wrong answer texts of both quizzes.
    static constexpr int STRING_9 = 4035;
    static constexpr int STRING_10 = 4036;
    static constexpr int STRING_11 = 4037;
    static constexpr int STRING_12 = 4038;
    static constexpr int STRING_13 = 4039;
    static constexpr int STRING_14 = 4040;
    static constexpr int STRING_15 = 4041;
    static constexpr int STRING_16 = 4042;
    static constexpr int STRING_17 = 4043;
    static constexpr int STRING_18 = 4044;
    static constexpr int STRING_19 = 4019;
    static constexpr int STRING_20 = 4020;
    // Names of the properties 1 to 10.
    static constexpr int STRING_21 = 4001;
    static constexpr int STRING_22 = 4002;
    static constexpr int STRING_23 = 4003;
    static constexpr int STRING_24 = 4004;
    static constexpr int STRING_25 = 4005;
    static constexpr int STRING_26 = 4006;
    static constexpr int STRING_27 = 4007;
    static constexpr int STRING_28 = 4008;
    static constexpr int STRING_29 = 4009;
    static constexpr int STRING_30 = 4010;
    static constexpr int STRING_31 = 4045;
    static constexpr int STRING_32 = 4046;
    static constexpr int STRING_33 = 4047;
    static constexpr int STRING_34 = 4048;
    static constexpr int STRING_35 = 4049;
    static constexpr int STRING_36 = 4050;
    static constexpr int STRING_37 = 408;
    static constexpr int STRING_38 = 409;
    static constexpr int STRING_39 = 410;
    static constexpr int STRING_40 = 411;
    // The result popup's line on the player's timing: early and late hits, their median.
    static constexpr int STRING_41 = 4051;
    // The simulated ad and store review screens: banner, video title, video note, skip, review
    // question, its line, not now, rate.
    static constexpr int STRING_SIMULATION_FIRST = 4090;
};

}  // namespace Framework::DEFINE
