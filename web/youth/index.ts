// The youth rules: record-book layouts, years and divisions, project rules, a member's records and YQCA.
export { ACTIVITY_CATEGORIES, activityLabel, type ActivityCategory } from './activity-categories';
export { RECORD_BOOKS, recordBook, type RecordBookTemplate } from './record-books';
export { FFA_DEGREES, MARKET_SPECIES, MIN_PROJECT_DAYS, minProjectDays } from './project-rules';
export { bookDivision, bookYear, type BookYear } from './book-year';
export { bookData, type RecordBookData } from './book-data';
export { bookCsv, type BookTables } from './book-csv';
export { yqcaStatus, type YqcaState } from './yqca';
export { unprojectedAnimals } from './unprojected';
export { kidYqcaLine, yqcaLine } from './yqca-lines';
