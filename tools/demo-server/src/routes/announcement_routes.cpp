/*
 * Gives employees the announcements as JSON. The token is checked before the database is opened,
 * and an empty list is answered with 404, where the admin route sends an empty array.
 */
#include "routes/routes.h"

#include "db/announcements.h"
#include "http/guards.h"
#include "http/json_io.h"

namespace demo {

void add_announcement_routes(httplib::Server &server, const Context &context)
{
    server.Get("/api/announcements",
               [&context](const httplib::Request &request, httplib::Response &response) {
                   // Called for its 401 alone; the returned employee id is not needed, as the list
                   // is the same for everyone.
                   require_employee(context, request);
                   auto session = context.database.session();
                   const auto announcements = list_announcements(session);
                   if (announcements.empty())
                       throw HttpError(404, "No announcement.");
                   Json list = Json::array();
                   for (const Announcement &announcement : announcements)
                       list.push_back({{"title", announcement.title},
                                       {"description", announcement.description},
                                       {"updated_at", announcement.updated_at}});
                   reply(response, 200, {{"announcements", list}});
               });
}

} // namespace demo
