/*
 * Fills in only what each kind of join needs; create stays false in both.
 */
#include "netplay/table_request.h"

TableRequest SeatRequest(const QString& name, const QString& code) {
  TableRequest r;
  r.name = name;
  r.code = code;
  return r;
}

TableRequest SeatBackRequest(const QString& code, const QString& token) {
  TableRequest r;
  r.code = code;
  r.token = token;
  return r;
}
