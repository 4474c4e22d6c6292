#include "Services/SoundPlayer.h"

#include "FakeSoundLibrary.h"

#include <gtest/gtest.h>

namespace tolvo {
namespace {

using Calls = std::vector<std::string>;

TEST(SoundPlayer, LoadsTinkOnceAtConstruction) {
    FakeSoundLibrary library;
    SoundPlayer player(library);
    EXPECT_EQ(library.requestedNames, Calls{"Tink"});
    player.playClickTick();
    player.playClickTick();
    EXPECT_EQ(library.requestedNames, Calls{"Tink"});
}

TEST(SoundPlayer, EveryTickStopsThenPlays) {
    FakeSoundLibrary library;
    SoundPlayer player(library);
    EXPECT_TRUE(library.soundCalls->empty());

    player.playClickTick();
    player.playClickTick();
    player.playClickTick();

    EXPECT_EQ(*library.soundCalls, (Calls{"stop", "play", "stop", "play", "stop", "play"}));
}

TEST(SoundPlayer, MissingSoundIsSilent) {
    FakeSoundLibrary library;
    library.available.clear();
    SoundPlayer player(library);

    player.playClickTick();

    EXPECT_EQ(library.requestedNames, Calls{"Tink"});
    EXPECT_TRUE(library.soundCalls->empty());
}

} // namespace
} // namespace tolvo
