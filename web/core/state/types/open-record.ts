/**
 * A record whose fields beyond its key are completed by the records module
 * of its domain (web/core/records/<domain>.ts).
 */
export interface OpenRecord {
  [field: string]: unknown;
}

/** Event data and other records that came from outside: any JSON fields. */
export type DataRecord = Record<string, unknown>;
