// The skill queue and its six routines.
#include "HorseTestFixture.hpp"
#include "horse/CHorseSkill.hpp"

using namespace horse_test;

namespace {
// The members are built in the order they are declared, so horse must stay above skill, which is
// constructed from it.
class SkillTest : public HorseTest {
protected:
    CHorse horse{Entity(), 1.0f, true};
    CHorseSkill skill{horse};
};
} // namespace

// UseSkill's effects depend on this table matching the enum order: if two entries changed places,
// picking up one skill would run the other's routine.
TEST_F(SkillTest, TableHoldsTheRoutinesInSkillOrder) {
    const CHorseSkill::SkillFun expected[] = {&CHorseSkill::IncreaseCoin,  &CHorseSkill::StaminaIncrease,
                                              &CHorseSkill::SpeedIncrease, &CHorseSkill::Magnet,
                                              &CHorseSkill::Shield,        &CHorseSkill::AutoJump};
    for (int i = 0; i < SKILL_COUNT; ++i)
        EXPECT_TRUE(skill.m_arrFun[static_cast<size_t>(i)] == expected[i]) << i;
    EXPECT_EQ(skill.m_oHorse, &horse);
}

TEST_F(SkillTest, EachRoutine) {
    // True and displayed values start apart (stamina 80 against 70, speed 10 against 8), so the
    // equal results below show that the routines write both.
    horse.m_oHorseEntity.m_fCurStamina = 80.0f;
    horse.m_fCurStamina = 70.0f;
    horse.m_fCurSpeed = 8.0f;
    for (ENUM_SKILL s : {ENUM_SKILL::enum_Coin, ENUM_SKILL::enum_Coin, ENUM_SKILL::enum_Stamina,
                         ENUM_SKILL::enum_Speed, ENUM_SKILL::enum_Magnet, ENUM_SKILL::enum_Shield,
                         ENUM_SKILL::enum_AutoJump, ENUM_SKILL::enum_default})
        skill.Add(s);
    EXPECT_EQ(skill.Skill.size(), 7u); // enum_default queues nothing
    skill.UseSkill();
    EXPECT_EQ(horse.m_iCoinCount, 2);                            // two coins in one frame add 2
    EXPECT_FLOAT_EQ(horse.m_oHorseEntity.m_fCurStamina, 100.0f); // 80 % + 50 % fills to 100 %
    EXPECT_FLOAT_EQ(horse.m_fCurStamina, 100.0f);                // the display takes the value at once
    EXPECT_FLOAT_EQ(horse.m_oHorseEntity.m_fCurSpeed, 20.0f);    // top speed
    EXPECT_FLOAT_EQ(horse.m_fCurSpeed, 20.0f);
    EXPECT_FLOAT_EQ(horse.fShieldTime, CommonData::SHIELD_TIME);
    EXPECT_FLOAT_EQ(horse.fAutoJumpTime, CommonData::AUTOJUMP_TIME);
    EXPECT_FALSE(skill.HasSkill());
    skill.UseSkill(); // an empty queue runs nothing
    EXPECT_EQ(horse.m_iCoinCount, 2);
}

// UseSkill takes the entry off the queue even when the jump makes the routine do nothing. The
// second call, with the jump over, would raise the speed above 10 if the entry had been kept.
TEST_F(SkillTest, SpeedWhileJumpingIsLostNotRetried) {
    horse.m_bJump = true;
    skill.Add(ENUM_SKILL::enum_Speed);
    skill.UseSkill();
    EXPECT_FLOAT_EQ(horse.m_oHorseEntity.m_fCurSpeed, 10.0f);
    EXPECT_FLOAT_EQ(horse.m_fCurSpeed, 10.0f);
    horse.m_bJump = false;
    skill.UseSkill();
    EXPECT_FLOAT_EQ(horse.m_fCurSpeed, 10.0f);
}

// The pickup adds a fixed 50 points rather than filling the bar: 20 + 50 = 70, below the cap of
// 100 that hides the full amount in EachRoutine.
TEST_F(SkillTest, LowStaminaPickupAddsHalf) {
    horse.m_oHorseEntity.m_fCurStamina = 20.0f;
    skill.Add(ENUM_SKILL::enum_Stamina);
    skill.UseSkill();
    EXPECT_FLOAT_EQ(horse.m_oHorseEntity.m_fCurStamina, 70.0f);
}

TEST_F(SkillTest, RemoveTakesOutTheLastOccurrence) {
    skill.Add(ENUM_SKILL::enum_Coin);
    skill.Add(ENUM_SKILL::enum_Shield);
    skill.Add(ENUM_SKILL::enum_Coin);
    skill.Add(ENUM_SKILL::enum_Speed);
    // The queue is Coin, Shield, Coin, Speed. Removing index 2 leaves Coin, Shield, Speed;
    // removing index 0 would leave Shield first, so the order checked below tells the two apart.
    skill.Remove(ENUM_SKILL::enum_Coin);
    ASSERT_EQ(skill.Skill.size(), 3u);
    EXPECT_TRUE(skill.Skill[0] == &CHorseSkill::IncreaseCoin);
    EXPECT_TRUE(skill.Skill[1] == &CHorseSkill::Shield);
    EXPECT_TRUE(skill.Skill[2] == &CHorseSkill::SpeedIncrease);
    skill.Remove(ENUM_SKILL::enum_AutoJump); // not queued: nothing
    skill.Remove(ENUM_SKILL::enum_default);
    EXPECT_EQ(skill.Skill.size(), 3u);
    skill.UseSkill();
    EXPECT_EQ(horse.m_iCoinCount, 1);
}

TEST_F(SkillTest, QueueDoesNotAllocateInSteadyUse) {
    // The address is taken before the first Add, so room for eight entries must exist from
    // construction and UseSkill must empty the queue without giving it up. 100 frames of 8 coins
    // make 800.
    const auto* storage = skill.Skill.data();
    for (int frame = 0; frame < 100; ++frame) {
        for (int i = 0; i < 8; ++i)
            skill.Add(ENUM_SKILL::enum_Coin);
        skill.UseSkill();
    }
    EXPECT_EQ(skill.Skill.data(), storage);
    EXPECT_EQ(horse.m_iCoinCount, 800);
}
