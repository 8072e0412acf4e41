// SPDX-License-Identifier: GPL-3.0-or-later
// The Secret Service reached through libsecret: the module
// twgen-secret-service.so, which the program loads when it first needs its key.
#include <gio/gio.h>
#include <libsecret/secret.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/SecretKey.h"
#include "platform/SecretServiceLink.h"

namespace {

// The key's item over one session bus connection.
class LibsecretKeyItem final : public SecretServiceLink {
public:
    LibsecretKeyItem();
    ~LibsecretKeyItem() override;
    LibsecretKeyItem(const LibsecretKeyItem&) = delete;
    LibsecretKeyItem& operator=(const LibsecretKeyItem&) = delete;

    Presence Probe(Deadline deadline) override;
    Lookup Read(SecretKey& key, Deadline deadline) override;
    bool Write(const SecretKey& key, Deadline deadline) override;

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

using Clock = std::chrono::steady_clock;

constexpr const char* kBusName = "org.freedesktop.secrets";
constexpr const char* kLabel = "TWGen key for the saved Wifi password and portal key";
// How long a cancelled call may take to end before it is left behind.
constexpr std::chrono::milliseconds kGrace{1000};

struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using ObjectPtr = std::unique_ptr<T, ObjectUnref>;

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;

struct TableUnref {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};

struct ValueUnref {
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};
using ValuePtr = std::unique_ptr<SecretValue, ValueUnref>;

struct ItemsFree {
    void operator()(GList* items) const { g_list_free_full(items, g_object_unref); }
};

const SecretSchema& KeySchema() {
    static const SecretSchema schema = [] {
        SecretSchema made{};
        made.name = "io.github.brackwater.TWGen.Key";
        made.flags = SECRET_SCHEMA_NONE;
        made.attributes[0] = {"purpose", SECRET_SCHEMA_ATTRIBUTE_STRING};
        made.attributes[1] = {"version", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return schema;
}

std::unique_ptr<GHashTable, TableUnref> KeyAttributes() {
    std::unique_ptr<GHashTable, TableUnref> attributes(g_hash_table_new(g_str_hash, g_str_equal));
    g_hash_table_insert(attributes.get(), const_cast<char*>("purpose"),
                        const_cast<char*>("secret-key"));
    g_hash_table_insert(attributes.get(), const_cast<char*>("version"), const_cast<char*>("1"));
    return attributes;
}

// Whether the desktop announces a session bus: by its address, or by the
// socket in the runtime folder (where GLib looks next).
bool SessionBusAnnounced() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info {};
    return runtime && *runtime && ::stat((std::string(runtime) + "/bus").c_str(), &info) == 0 &&
           S_ISSOCK(info.st_mode);
}

// Milliseconds left until the deadline, for the calls that take a time-out.
int MillisecondsLeft(SecretServiceLink::Deadline deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 1, 3600 * 1000));
}

// One asynchronous call's result. A call left behind frees it when it ends.
struct Pending {
    GAsyncResult* result = nullptr;
    bool abandoned = false;
};

void OnCallDone(GObject*, GAsyncResult* result, gpointer data) {
    auto* pending = static_cast<Pending*>(data);
    if (pending->abandoned) {
        delete pending;
        return;
    }
    pending->result = G_ASYNC_RESULT(g_object_ref(result));
}

// Sets a flag on the context when the time comes.
class Alarm {
public:
    Alarm(GMainContext* context, Clock::time_point when) {
        const auto wait = std::max<Clock::duration>(when - Clock::now(), {});
        source_ = g_timeout_source_new(static_cast<guint>(
            std::chrono::duration_cast<std::chrono::milliseconds>(wait).count()));
        g_source_set_callback(source_, &Alarm::Ring, &rung_, nullptr);
        g_source_attach(source_, context);
    }
    ~Alarm() {
        g_source_destroy(source_);
        g_source_unref(source_);
    }
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    bool rung() const { return rung_; }

private:
    static gboolean Ring(gpointer data) {
        *static_cast<bool*>(data) = true;
        return G_SOURCE_REMOVE;
    }

    GSource* source_ = nullptr;
    bool rung_ = false;
};

// Runs one asynchronous call on the context until it ends; at the deadline it
// is cancelled. Nothing when it did not end even then.
template <typename Start>
ObjectPtr<GAsyncResult> Await(GMainContext* context, SecretServiceLink::Deadline deadline,
                              Start start) {
    auto* pending = new Pending;
    const ObjectPtr<GCancellable> cancellable(g_cancellable_new());
    start(cancellable.get(), &OnCallDone, pending);
    {
        const Alarm due(context, deadline);
        while (!pending->result && !due.rung()) {
            g_main_context_iteration(context, TRUE);
        }
    }
    if (!pending->result) {
        g_cancellable_cancel(cancellable.get());
        const Alarm givenUp(context, Clock::now() + kGrace);
        while (!pending->result && !givenUp.rung()) {
            g_main_context_iteration(context, TRUE);
        }
    }
    if (!pending->result) {
        pending->abandoned = true;
        return nullptr;
    }
    ObjectPtr<GAsyncResult> result(pending->result);
    delete pending;
    return result;
}

}  // namespace

// The session bus connection, the Secret Service's proxy over it, and the
// context their calls run on.
struct LibsecretKeyItem::Connection {
    Connection() : context(g_main_context_new()) {}
    ~Connection() {
        Forget();
        g_main_context_unref(context);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Lets go of the bus, and of what its events still hold, so that the next
    // use connects anew (GLib keeps one session connection while it is held).
    void Forget() {
        service.reset();
        bus.reset();
        while (g_main_context_iteration(context, FALSE)) {
        }
    }

    GMainContext* context;
    ObjectPtr<GDBusConnection> bus;
    ObjectPtr<SecretService> service;
};

namespace {

// Makes the connection's context the thread's default while a call is made,
// so that what the call starts reports there.
class OnContext {
public:
    explicit OnContext(GMainContext* context) : context_(context) {
        g_main_context_push_thread_default(context_);
    }
    ~OnContext() { g_main_context_pop_thread_default(context_); }
    OnContext(const OnContext&) = delete;
    OnContext& operator=(const OnContext&) = delete;

private:
    GMainContext* context_;
};

}  // namespace

LibsecretKeyItem::LibsecretKeyItem() : connection_(std::make_unique<Connection>()) {}

LibsecretKeyItem::~LibsecretKeyItem() = default;

SecretServiceLink::Presence LibsecretKeyItem::Probe(Deadline deadline) {
    Connection& c = *connection_;
    const OnContext on(c.context);
    if (c.bus && g_dbus_connection_is_closed(c.bus.get())) {
        c.Forget();
    }
    if (!c.bus) {
        if (!SessionBusAnnounced()) {
            return Presence::Absent;
        }
        // The address was checked first, so that no bus is ever started here.
        const ObjectPtr<GAsyncResult> done =
            Await(c.context, deadline,
                  [](GCancellable* cancel, GAsyncReadyCallback callback, gpointer data) {
                      g_bus_get(G_BUS_TYPE_SESSION, cancel, callback, data);
                  });
        if (!done) {
            return Presence::Unanswered;
        }
        GError* error = nullptr;
        c.bus.reset(g_bus_get_finish(done.get(), &error));
        const ErrorPtr failure(error);
        if (!c.bus) {
            // A bus that cannot be reached is no bus; one that kept silent is.
            return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED) ? Presence::Unanswered
                                                                            : Presence::Absent;
        }
        // The program goes on without the bus when it goes away.
        g_dbus_connection_set_exit_on_close(c.bus.get(), FALSE);
    }
    const ObjectPtr<GAsyncResult> done =
        Await(c.context, deadline,
              [&](GCancellable* cancel, GAsyncReadyCallback callback, gpointer data) {
                  g_dbus_connection_call(c.bus.get(), "org.freedesktop.DBus",
                                         "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                         "NameHasOwner", g_variant_new("(s)", kBusName),
                                         G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE,
                                         MillisecondsLeft(deadline), cancel, callback, data);
              });
    GVariant* reply =
        done ? g_dbus_connection_call_finish(c.bus.get(), done.get(), nullptr) : nullptr;
    if (!reply) {
        c.Forget();
        return Presence::Unanswered;
    }
    gboolean owned = FALSE;
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
    return owned ? Presence::Running : Presence::Absent;
}

namespace {

// The Secret Service's proxy over the session bus, made on first use.
SecretService* Service(GMainContext* context, ObjectPtr<SecretService>& held,
                       SecretServiceLink::Deadline deadline) {
    if (held) {
        return held.get();
    }
    const ObjectPtr<GAsyncResult> done = Await(
        context, deadline, [](GCancellable* cancel, GAsyncReadyCallback callback, gpointer data) {
            secret_service_open(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_NONE, cancel, callback,
                                data);
        });
    held.reset(done ? secret_service_open_finish(done.get(), nullptr) : nullptr);
    return held.get();
}

}  // namespace

SecretServiceLink::Lookup LibsecretKeyItem::Read(SecretKey& key, Deadline deadline) {
    Connection& c = *connection_;
    const OnContext on(c.context);
    SecretService* service = c.bus ? Service(c.context, c.service, deadline) : nullptr;
    if (!service) {
        return Lookup::Refused;
    }
    const auto attributes = KeyAttributes();
    const ObjectPtr<GAsyncResult> searched =
        Await(c.context, deadline,
              [&](GCancellable* cancel, GAsyncReadyCallback callback, gpointer data) {
                  secret_service_search(service, &KeySchema(), attributes.get(), SECRET_SEARCH_ALL,
                                        cancel, callback, data);
              });
    if (!searched) {
        c.service.reset();
        return Lookup::Refused;
    }
    GError* error = nullptr;
    const std::unique_ptr<GList, ItemsFree> items(
        secret_service_search_finish(service, searched.get(), &error));
    if (error) {
        g_error_free(error);
        c.service.reset();
        return Lookup::Refused;
    }
    bool locked = false;
    Lookup found = Lookup::None;
    for (GList* entry = items.get(); entry && found != Lookup::Found; entry = entry->next) {
        auto* item = static_cast<SecretItem*>(entry->data);
        if (secret_item_get_locked(item)) {
            locked = true;
            continue;
        }
        const ObjectPtr<GAsyncResult> loaded =
            Await(c.context, deadline,
                  [&](GCancellable* cancel, GAsyncReadyCallback callback, gpointer data) {
                      secret_item_load_secret(item, cancel, callback, data);
                  });
        if (!loaded || !secret_item_load_secret_finish(item, loaded.get(), nullptr)) {
            c.service.reset();
            return Lookup::Refused;
        }
        const ValuePtr value(secret_item_get_secret(item));
        gsize length = 0;
        const gchar* bytes = value ? secret_value_get(value.get(), &length) : nullptr;
        if (bytes && length == key.size()) {
            std::copy(bytes, bytes + length, key.data());
            found = Lookup::Found;
        } else {
            found = Lookup::Foreign;
        }
    }
    // A locked item may hold the key: it is not taken for missing.
    return found != Lookup::Found && locked ? Lookup::Refused : found;
}

bool LibsecretKeyItem::Write(const SecretKey& key, Deadline deadline) {
    Connection& c = *connection_;
    const OnContext on(c.context);
    SecretService* service = c.bus ? Service(c.context, c.service, deadline) : nullptr;
    if (!service) {
        return false;
    }
    const ObjectPtr<GAsyncResult> aliased =
        Await(c.context, deadline,
              [&](GCancellable* cancel, GAsyncReadyCallback callback, gpointer data) {
                  secret_collection_for_alias(service, SECRET_COLLECTION_DEFAULT,
                                              SECRET_COLLECTION_NONE, cancel, callback, data);
              });
    const ObjectPtr<SecretCollection> collection(
        aliased ? secret_collection_for_alias_finish(aliased.get(), nullptr) : nullptr);
    // A locked collection would ask for its password; that is left to the desktop.
    if (!collection || secret_collection_get_locked(collection.get())) {
        c.service.reset();
        return false;
    }
    const ValuePtr value(secret_value_new(reinterpret_cast<const gchar*>(key.data()),
                                          static_cast<gssize>(key.size()),
                                          "application/octet-stream"));
    const auto attributes = KeyAttributes();
    const ObjectPtr<GAsyncResult> created = Await(
        c.context, deadline,
        [&](GCancellable* cancel, GAsyncReadyCallback callback, gpointer data) {
            secret_item_create(collection.get(), &KeySchema(), attributes.get(), kLabel,
                               value.get(), SECRET_ITEM_CREATE_REPLACE, cancel, callback, data);
        });
    const ObjectPtr<SecretItem> item(created ? secret_item_create_finish(created.get(), nullptr)
                                             : nullptr);
    if (!item) {
        c.service.reset();
        return false;
    }
    return true;
}

SecretServiceLink* twgen_secret_service_link() {
    return new LibsecretKeyItem;
}
