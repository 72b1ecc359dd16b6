#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace platform {

// A callable with an identity, so that it can be attached to an event source and
// later detached again: a member function bound to its object, or any function
// under a key chosen by the caller. Two handlers are equal when they name the same
// object and method (or the same key).
template <class... Args>
class Handler {
  public:
    // Made, compared and called with no allocation: the method is kept in the key
    // that identifies it.
    template <class T>
    Handler(T* object, void (T::*method)(Args...))
        : object_(object), type_(&typeid(T)), invoke_(&callMethod<T>) {
        static_assert(sizeof(method) <= sizeof(methodKey_), "member pointer too large");
        std::memcpy(methodKey_.data(), &method, sizeof(method));
    }

    // A free function or closure under an identity key (usually the address of
    // the object the closure acts for).
    Handler(const void* key, std::function<void(Args...)> fn)
        : object_(key), type_(&typeid(void)), invoke_(&callFunction), call_(std::move(fn)) {}

    void operator()(Args... args) const { invoke_(*this, std::forward<Args>(args)...); }
    // Lets go of a closure's captures, for a handler kept that will not be called.
    void letGo() { call_ = nullptr; }

    friend bool operator==(const Handler& a, const Handler& b) {
        return a.object_ == b.object_ && sameKey(a.methodKey_, b.methodKey_) &&
               (a.type_ == b.type_ || *a.type_ == *b.type_);
    }

  private:
    struct Probe {
        void method();
    };
    using Invoke = void (*)(const Handler&, Args...);
    // The key in whole words: compared word by word in place, where comparing bytes
    // called memcmp (boards detach thousands of handlers a day).
    using MethodKey =
        std::array<std::uintptr_t, 2 * sizeof(void (Probe::*)()) / sizeof(std::uintptr_t)>;

    static bool sameKey(const MethodKey& a, const MethodKey& b) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }

    template <class T>
    static void callMethod(const Handler& h, Args... args) {
        void (T::*method)(Args...);
        std::memcpy(&method, h.methodKey_.data(), sizeof(method));
        T* object = static_cast<T*>(const_cast<void*>(h.object_));
        (object->*method)(std::forward<Args>(args)...);
    }
    static void callFunction(const Handler& h, Args... args) {
        h.call_(std::forward<Args>(args)...);
    }

    const void* object_;
    const std::type_info* type_;
    MethodKey methodKey_{};
    Invoke invoke_;
    std::function<void(Args...)> call_;  // only for a closure under a key
};

// An event source: handlers are attached and detached by identity. Attaching a
// handler that is already attached does nothing, and so does detaching one that
// is not. Handlers may attach and detach (themselves or others) while the event is
// being emitted: a handler detached during an emit is not called afterwards, and
// one attached during an emit is first called at the next emit.
template <class... Args>
class Signal {
  public:
    void attach(Handler<Args...> handler) {
        if (contains(handler)) return;
        if (spare_) {
            // Detach left the spare entry holding no closure: the handler moves in.
            spare_->handler = std::move(handler);
            spare_->attached = true;
            entries_.push_back(std::move(spare_));
        } else {
            entries_.push_back(std::make_shared<Entry>(Entry{std::move(handler), true}));
        }
    }

    void detach(const Handler<Args...>& handler) {
        // Boards detach every kind of handler from every item, most of them never there.
        if (!entries_.empty()) detachAttached(handler);
    }

    bool contains(const Handler<Args...>& handler) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const auto& e) { return e->handler == handler; });
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        for (auto& e : entries_) e->attached = false;
        entries_.clear();
    }

    void emit(Args... args) const {
        // Handlers may change the list while they run, so they run from a copy of it;
        // a lone handler (the usual case) needs no list for that.
        if (entries_.size() == 1) {
            const std::shared_ptr<Entry> only = entries_.front();
            if (only->attached) only->handler(args...);
            return;
        }
        auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e->attached) e->handler(args...);
        }
    }

  private:
    struct Entry {
        Handler<Args...> handler;
        bool attached;
    };

    void detachAttached(const Handler<Args...>& handler) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const auto& e) { return e->handler == handler; });
        if (it == entries_.end()) return;
        (*it)->attached = false;
        // Handlers come and go on the same items all day: an entry that no emit is
        // running from is kept, emptied, for the next one.
        if (it->use_count() == 1) {
            (*it)->handler.letGo();
            spare_ = std::move(*it);
        }
        entries_.erase(it);
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    std::shared_ptr<Entry> spare_;
};

}  // namespace platform
