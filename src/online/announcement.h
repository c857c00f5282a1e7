#pragma once
#include <string>
#include <string_view>

class Game;

std::string STR2WY(std::string_view t1);  // text in UTF-8, escapes of its GBK bytes
// The human player's total from the score board as a plain number ("8000", "-20").
std::string PlainTotal(const Game& g);
void Timer8_Timer(Game& g);               // connect and report
void Winsock1_Connect(Game& g);           // connection made: send the report
// bytes: the reply as far as it has come on this connection.
void Winsock1_DataArrival(Game& g, std::string_view bytes);
void Timer7_Timer(Game& g);               // ticker scroll
void Label41_Click(Game& g, int index);   // open the address after "点击"
