// An accessibility client as a screen reader is one: it listens to every object and window event
// of the applications on the accessibility bus, so that their toolkit bridges send them, and it
// walks every application's tree again and again, asking each object its name, role, states,
// place, relations, attributes and children afresh (nothing cached); it walks the objects that an
// event names as soon as the event comes, and it asks again every object it has met, also those
// of windows gone since. Objects that go away meanwhile only end that branch of the walk. Runs
// for the given seconds or until it is ended (SIGTERM), then prints for each application the most
// objects it found in one walk.
#include <atspi/atspi.h>
#include <glib-unix.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

// Deep enough for every window of the program; a bound keeps a looping tree from hanging the walk.
constexpr int deepest = 30;
// The pause between two walks, in milliseconds.
constexpr guint pauseBetweenWalks = 20;

void Ask(AtspiAccessible* object)
{
    atspi_accessible_clear_cache(object);
    g_free(atspi_accessible_get_name(object, nullptr));
    g_free(atspi_accessible_get_role_name(object, nullptr));
    if (AtspiStateSet* states = atspi_accessible_get_state_set(object)) {
        atspi_state_set_contains(states, ATSPI_STATE_SHOWING);
        g_object_unref(states);
    }
    atspi_accessible_get_index_in_parent(object, nullptr);
    if (AtspiAccessible* parent = atspi_accessible_get_parent(object, nullptr))
        g_object_unref(parent);
    if (GArray* relations = atspi_accessible_get_relation_set(object, nullptr)) {
        for (guint i = 0; i < relations->len; ++i)
            g_object_unref(g_array_index(relations, AtspiRelation*, i));
        g_array_free(relations, TRUE);
    }
    if (GHashTable* attributes = atspi_accessible_get_attributes(object, nullptr))
        g_hash_table_unref(attributes);
    if (AtspiComponent* component = atspi_accessible_get_component_iface(object)) {
        g_free(atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr));
        g_object_unref(component);
    }
}

// The most objects of each application seen in one walk.
std::map<std::string, int> seen;
// Every object met so far, also those of windows gone since: a reader holds on to what it met.
std::vector<AtspiAccessible*> met;
constexpr std::size_t mostMet = 5000;

int Walk(AtspiAccessible* object, int depth)
{
    Ask(object);
    if (met.size() < mostMet)
        met.push_back(static_cast<AtspiAccessible*>(g_object_ref(object)));
    int objects = 1;
    if (depth >= deepest)
        return objects;
    const gint count = atspi_accessible_get_child_count(object, nullptr);
    for (gint i = 0; i < count; ++i)
        if (AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, nullptr)) {
            objects += Walk(child, depth + 1);
            g_object_unref(child);
        }
    return objects;
}

void WalkApplication(AtspiAccessible* application)
{
    atspi_accessible_set_cache_mask(application, ATSPI_CACHE_NONE);
    gchar* name = atspi_accessible_get_name(application, nullptr);
    const int objects = Walk(application, 1);
    int& most = seen[name ? name : ""];
    most = std::max(most, objects);
    g_free(name);
}

void AskAgainAllMet()
{
    // Events come in while the walker waits for an answer, and their walks add to the objects met.
    for (std::size_t index = 0; index < met.size(); ++index) {
        AtspiAccessible* const object = met[index];
        Ask(object);
        const gint count = atspi_accessible_get_child_count(object, nullptr);
        for (gint i = 0; i < count; ++i)
            if (AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, nullptr)) {
                Ask(child);
                g_object_unref(child);
            }
    }
}

gboolean WalkEverything(gpointer)
{
    AskAgainAllMet();
    AtspiAccessible* const desktop = atspi_get_desktop(0);
    if (!desktop)
        return G_SOURCE_CONTINUE;
    const gint count = atspi_accessible_get_child_count(desktop, nullptr);
    for (gint i = 0; i < count; ++i)
        if (AtspiAccessible* application = atspi_accessible_get_child_at_index(desktop, i, nullptr)) {
            WalkApplication(application);
            g_object_unref(application);
        }
    g_object_unref(desktop);
    return G_SOURCE_CONTINUE;
}

void WalkEventSource(AtspiEvent* event, void*)
{
    if (event->source)
        Walk(event->source, deepest - 3);
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

gboolean Stop(gpointer loop)
{
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: atspi-walk SECONDS\n", stderr);
        return 2;
    }
    if (atspi_init() > 1) {
        std::fputs("atspi-walk: no accessibility bus\n", stderr);
        return 1;
    }
    AtspiEventListener* listener =
        atspi_event_listener_new(reinterpret_cast<AtspiEventListenerCB>(WalkEventSource), nullptr, nullptr);
    for (const char* events : {"object:", "window:", "focus:"})
        atspi_event_listener_register(listener, events, nullptr);
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    g_timeout_add(pauseBetweenWalks, WalkEverything, nullptr);
    g_timeout_add_seconds(static_cast<guint>(std::atoi(argv[1])), Stop, loop);
    g_unix_signal_add(SIGTERM, Stop, loop);
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
    g_object_unref(listener);
    for (AtspiAccessible* object : met)
        g_object_unref(object);
    for (const auto& [application, objects] : seen)
        std::printf("%s: %d objects\n", application.c_str(), objects);
    atspi_exit();
    return 0;
}
