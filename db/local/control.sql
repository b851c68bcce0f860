-- Control database data_control.abs: the provider table, read at start-up.
-- prov_no is the provider number of App_Database.txt ("2" SQL Server, "3" SQLite,
-- "4" PostgreSQL), PROV_NAME the complete connection string for that provider.

create table if not exists provider (
    prov_no   varchar(1) not null primary key,
    PROV_NAME varchar(400)
);
