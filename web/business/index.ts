// The business subsystem's face to the other subsystems: everything they may use, and nothing else.
export { moneySummary, periodMoney, periodSummary } from './money';
export { type MoneyViewRow } from './money/period-money';
export { moneyForm, type MoneyFormOptions } from './money/money-form';
export { BOOK_MONEY_CATEGORIES } from './money/book-categories';
