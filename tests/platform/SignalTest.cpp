#include "platform/Handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void hear() { log->push_back(name); }
    void hearAgain() { log->push_back(name + " again"); }
};

TEST(HandlerTest, EqualOnlyForTheSameObjectAndMethod) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    const Handler<> aHear(&a, &Listener::hear);
    EXPECT_TRUE(aHear == Handler<>(&a, &Listener::hear));
    EXPECT_FALSE(aHear == Handler<>(&a, &Listener::hearAgain));
    EXPECT_FALSE(aHear == Handler<>(&b, &Listener::hear));

    // Keyed closures are equal by key, and never equal to a method of that object.
    const Handler<> keyed(&a, [] {});
    EXPECT_TRUE(keyed == Handler<>(&a, [] {}));
    EXPECT_FALSE(keyed == Handler<>(&b, [] {}));
    EXPECT_FALSE(keyed == aHear);
}

class SignalTest : public ::testing::Test {
  protected:
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
    Signal<> signal;
};

TEST_F(SignalTest, AttachingTwiceIsOneAttachment) {
    signal.attach({&a, &Listener::hear});
    signal.attach({&a, &Listener::hear});
    signal.attach({&a, &Listener::hearAgain});
    EXPECT_EQ(signal.size(), 2u);
    signal.emit();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a again"}));
}

TEST_F(SignalTest, DetachingAnUnknownHandlerDoesNothing) {
    signal.attach({&a, &Listener::hear});
    signal.detach({&b, &Listener::hear});
    signal.detach({&a, &Listener::hearAgain});
    signal.emit();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(SignalTest, ChangesDuringAnEmit) {
    // a detaches b (still to come in this emit) and attaches c; b must not be
    // called, and c is first called at the next emit.
    signal.attach({&a, [&] {
                       a.hear();
                       signal.detach({&b, &Listener::hear});
                       signal.attach({&c, &Listener::hear});
                   }});
    signal.attach({&b, &Listener::hear});
    signal.emit();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    signal.emit();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "c"}));
}

TEST_F(SignalTest, HandlerDetachingItselfDuringAnEmit) {
    const Handler<> self(&a, [&] {
        a.hear();
        signal.detach(Handler<>(&a, [] {}));
    });
    signal.attach(self);
    signal.attach({&b, &Listener::hear});
    signal.emit();
    signal.emit();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(SignalTest, DetachedClosuresLetGoOfWhatTheyHold) {
    auto held = std::make_shared<int>(0);
    // Alone on the signal, detaching itself while it runs: it runs to its end with
    // what it holds, and the signal takes a new handler afterwards.
    signal.attach({&a, [this, held] {
                       signal.detach(Handler<>(&a, [] {}));
                       a.hear();
                       ++*held;
                   }});
    signal.emit();
    EXPECT_EQ(*held, 1);
    EXPECT_EQ(held.use_count(), 1);
    signal.attach({&b, [this, held] { b.hear(); }});
    signal.emit();
    signal.detach(Handler<>(&b, [] {}));
    EXPECT_EQ(held.use_count(), 1);
    signal.attach({&c, &Listener::hear});
    signal.emit();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace platform
