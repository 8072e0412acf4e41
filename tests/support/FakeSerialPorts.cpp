// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeSerialPorts.h"

#include <algorithm>

// Stands in for the serial ports with answers that a test sets beforehand or while calls are under
// way. Exchange logs each call, reports it to the test's callback and then waits on changed_ as
// long as all ports or its device are held, so a test can stop an exchange midway and release it.
// Session builds on Exchange and adds a signature reply. One mutex_ guards the shared state, so
// the test and the code under test may run on different threads.
void FakeSerialPorts::SetLists(std::vector<List> lists) {
    std::lock_guard lock(mutex_);
    lists_ = std::move(lists);
}

void FakeSerialPorts::SetExchange(const std::string& device, int baud, SerialExchange exchange) {
    std::lock_guard lock(mutex_);
    // Answers are kept per device and baud together, so a device can reply at one speed and stay
    // silent at another.
    answers_[{device, baud}] = std::move(exchange);
}

void FakeSerialPorts::AnswerSync(const std::string& device, int baud) {
    SetExchange(device, baud, Replied({0x14, 0x10}));
}

void FakeSerialPorts::SetHolders(const std::string& device, std::vector<PortHolder> holders) {
    std::lock_guard lock(mutex_);
    holders_[device] = std::move(holders);
}

void FakeSerialPorts::SetAccess(const std::string& device, PortAccess access) {
    std::lock_guard lock(mutex_);
    access_[device] = std::move(access);
}

void FakeSerialPorts::OnExchange(std::function<void(const std::string&, int)> callback) {
    std::lock_guard lock(mutex_);
    onExchange_ = std::move(callback);
}

void FakeSerialPorts::Hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
}

void FakeSerialPorts::Release() {
    {
        std::lock_guard lock(mutex_);
        // Lifts only the general hold; a device held by name stays held until it is released by
        // name.
        held_ = false;
    }
    changed_.notify_all();
}

void FakeSerialPorts::Hold(const std::string& device) {
    std::lock_guard lock(mutex_);
    heldDevices_.insert(device);
}

void FakeSerialPorts::Release(const std::string& device) {
    {
        std::lock_guard lock(mutex_);
        heldDevices_.erase(device);
    }
    // Wakes all waiters, since exchanges on other devices and WaitForExchanges share this
    // condition, and each checks its own.
    changed_.notify_all();
}

bool FakeSerialPorts::WaitForExchanges(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // Counts exchanges that have begun, not finished, so it can succeed while they are held.
    return changed_.wait_for(lock, timeout, [&] { return exchanges_.size() >= count; });
}

std::vector<std::pair<std::string, int>> FakeSerialPorts::exchanges() const {
    std::lock_guard lock(mutex_);
    return exchanges_;
}

int FakeSerialPorts::listings() const {
    std::lock_guard lock(mutex_);
    return listings_;
}

int FakeSerialPorts::MostAtOnce(const std::string& device) const {
    std::lock_guard lock(mutex_);
    const auto found = mostAtOnce_.find(device);
    return found == mostAtOnce_.end() ? 0 : found->second;
}

std::optional<std::vector<std::string>> FakeSerialPorts::ListDevices() {
    std::lock_guard lock(mutex_);
    // Counts every listing, even with no lists set. SetLists does not reset the count.
    const std::size_t index = static_cast<std::size_t>(listings_++);
    if (lists_.empty()) {
        return std::vector<std::string>{};
    }
    // The last list repeats: with two lists, calls 1, 2 and 3 give indexes 0, 1 and 1.
    return lists_[std::min(index, lists_.size() - 1)];
}

SerialExchange FakeSerialPorts::Exchange(const std::string& device, int baud,
                                         std::span<const std::uint8_t> request,
                                         std::size_t replyLength) {
    std::function<void(const std::string&, int)> callback;
    {
        std::lock_guard lock(mutex_);
        exchanges_.emplace_back(device, baud);
        // Copied under the lock and called without it, so the callback may itself call Hold or
        // SetExchange without a deadlock.
        callback = onExchange_;
        int& most = mostAtOnce_[device];
        // Counted before the wait below, so two calls held on one device show up as 2 in
        // MostAtOnce.
        most = std::max(most, ++underWay_[device]);
    }
    changed_.notify_all();
    if (callback) {
        callback(device, baud);
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !held_ && !heldDevices_.contains(device); });
    --underWay_[device];
    const bool isGetSync = request.size() == 2 && request[0] == 0x30 && request[1] == 0x20;
    // Looked up after the wait, so an answer set while the exchange was held still applies.
    const auto answer = answers_.find({device, baud});
    // Anything but a Get Sync expecting two bytes, or a speed without an answer, counts as
    // exchanged with an empty reply, as from a silent port.
    if (!isGetSync || replyLength != 2 || answer == answers_.end()) {
        return Replied({});
    }
    return answer->second;
}

SerialExchange FakeSerialPorts::Session(const std::string& device, int baud,
                                        std::span<const SerialRequest> requests) {
    if (requests.empty()) {
        return Replied({});
    }
    SerialExchange session = Exchange(device, baud, requests[0].bytes, requests[0].replyLength);
    // Only a two-byte first reply lets the session go on; silence or a failure is returned as it
    // is. Requests after the second are not looked at.
    if (session.reply.size() != 2 || requests.size() < 2) {
        return session;
    }
    const SerialRequest& next = requests[1];
    // Taken only now, because Exchange locks the same mutex, which is not recursive.
    std::lock_guard lock(mutex_);
    const auto signature = signatures_.find(device);
    const bool isReadSign =
        next.bytes.size() == 2 && next.bytes[0] == 0x75 && next.bytes[1] == 0x20;
    if (isReadSign && next.replyLength == 5 && signature != signatures_.end()) {
        // The signature reply is 0x14, three bytes and 0x10, five in all, so with the two sync
        // bytes the session returns seven. Without a signature it stays at two.
        session.reply.push_back(0x14);
        session.reply.insert(session.reply.end(), signature->second.begin(),
                             signature->second.end());
        session.reply.push_back(0x10);
    }
    return session;
}

void FakeSerialPorts::SetSignature(const std::string& device,
                                   std::array<std::uint8_t, 3> signature) {
    std::lock_guard lock(mutex_);
    signatures_[device] = signature;
}

std::vector<PortHolder> FakeSerialPorts::Holders(const std::string& device) {
    std::lock_guard lock(mutex_);
    const auto found = holders_.find(device);
    return found == holders_.end() ? std::vector<PortHolder>{} : found->second;
}

PortAccess FakeSerialPorts::Access(const std::string& device) {
    std::lock_guard lock(mutex_);
    const auto found = access_.find(device);
    // A device without a set access counts as allowed, so tests need to set only the refusals.
    return found == access_.end() ? PortAccess{PortAccess::State::Allowed, {}, {}} : found->second;
}

SerialExchange Replied(std::vector<std::uint8_t> bytes) {
    SerialExchange exchange;
    exchange.outcome = SerialExchange::Outcome::Exchanged;
    exchange.reply = std::move(bytes);
    return exchange;
}

// The reply keeps its default, so a failure carries just its outcome.
SerialExchange Failed(SerialExchange::Outcome outcome) {
    SerialExchange exchange;
    exchange.outcome = outcome;
    return exchange;
}
