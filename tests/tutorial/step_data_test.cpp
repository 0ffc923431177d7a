// The step table and the chains as data: every object they name is a highlight or a target of the
// tutorial, every highlight and target but two is used, and each chain is started by its own step.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "tutorial/tutorial_steps.h"

namespace {

TEST(TutorialData, StepsAndChainsNameOnlyKnownObjectsAndUseAllButTwoTargets) {
    // A set drops duplicates, so comparing its size with its list's length below shows whether a
    // name occurs twice.
    const std::set<std::string_view> hints(kTutorialHints.begin(), kTutorialHints.end());
    const std::set<std::string_view> targets(kTutorialHintButts.begin(), kTutorialHintButts.end());
    ASSERT_EQ(hints.size(), kTutorialHints.size()) << "no name twice";
    ASSERT_EQ(targets.size(), kTutorialHintButts.size()) << "no name twice";
    // Padding at the end of a fixed-size list is an empty name. A single one is unique and passes
    // the size checks above, so it is looked for here.
    EXPECT_FALSE(hints.count("") || targets.count("")) << "a list longer than its names";

    std::set<std::string_view> used;
    // An unknown name is recorded as well, so the loops run on and report each bad name with its
    // place.
    auto use = [&](std::string_view name, const std::string& where) {
        EXPECT_TRUE(hints.count(name) || targets.count(name)) << where << " names " << name;
        used.insert(name);
    };
    const auto& steps = tutorial_steps();
    ASSERT_EQ(steps.size(), 64u);
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const std::string where = "step " + std::to_string(s);
        for (auto list : {&steps[s].hide, &steps[s].show, &steps[s].tap_hides})
            for (std::string_view name : *list) use(name, where);
    }
    // A target that comes up in the middle of a chain may be in no step's lists, so chains count
    // as use too.
    for (const TutorialChain& chain : tutorial_chains())
        for (const TutorialChainTarget& target : chain.targets) use(target.name, std::string("chain ") + chain.letter);

    for (std::string_view name : kTutorialHints) EXPECT_TRUE(used.count(name)) << name << " is used by no step";
    std::set<std::string_view> unused;
    for (std::string_view name : kTutorialHintButts)
        if (!used.count(name)) unused.insert(name);
    // Equality works both ways: it fails when another target falls out of use and when one of
    // these two comes into use.
    EXPECT_EQ(unused, (std::set<std::string_view>{"_HintButt_CH_P_BuildBuildings_Switch_Gold",
                                                  "_HintButt_CH_P_HireTroop_Slot_3"}));
}

TEST(TutorialData, EachChainIsStartedByItsStepWhichShowsItsFirstTarget) {
    const auto& steps = tutorial_steps();
    const auto& chains = tutorial_chains();
    ASSERT_EQ(chains.size(), 8u);
    for (std::size_t i = 0; i < chains.size(); ++i) {
        const TutorialChain& chain = chains[i];
        SCOPED_TRACE(chain.letter);
        EXPECT_EQ(chain.letter, static_cast<char>('A' + i));
        const TutorialStep& step = steps[static_cast<std::size_t>(chain.step)];
        EXPECT_EQ(step.chain, static_cast<int>(i));
        EXPECT_FALSE(step.next) << "a chain step is left by its targets only";
        EXPECT_NE(std::find(step.show.begin(), step.show.end(), chain.targets.front().name), step.show.end());
    }
    // The reverse direction: no second step may start a chain. If step 16 also named chain 0,
    // whose step is 15, the comparison would fail. A negative chain means the step has none.
    for (std::size_t s = 0; s < steps.size(); ++s) {
        if (steps[s].chain < 0) continue;
        EXPECT_EQ(chains[static_cast<std::size_t>(steps[s].chain)].step, static_cast<int>(s));
    }
}

}  // namespace
